-- options: part=first-statement
if a = 1 if b = 2 print 'x' else print 'y'