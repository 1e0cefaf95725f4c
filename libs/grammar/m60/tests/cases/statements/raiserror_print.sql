RAISERROR 50000 'old form'
RAISERROR ('new %d', 16, 1, @a)
PRINT 'x'
