-- options: jump=expression
a + b * c - d
