-- options: jump=expression
.o.x + ~y
