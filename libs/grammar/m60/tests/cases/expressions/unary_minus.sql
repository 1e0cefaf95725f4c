-- options: jump=expression
a - - 1
