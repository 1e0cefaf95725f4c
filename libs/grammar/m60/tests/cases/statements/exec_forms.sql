EXEC @r = d.o.p;2 1, @x = 'a', @y = @z OUTPUT, -3
EXECUTE @pv
EXECUTE ('SELECT ' + @c)
