-- options: jump=expression
d.o.x
