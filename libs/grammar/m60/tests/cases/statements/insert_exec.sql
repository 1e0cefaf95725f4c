INSERT t EXEC p @a = 1, @b OUT
