IF a = 1 IF b = 2 PRINT 'x' ELSE PRINT 'y'
