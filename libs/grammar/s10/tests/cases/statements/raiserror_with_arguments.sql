-- options: part=first-statement
raiserror 99 'msg', @a, 2