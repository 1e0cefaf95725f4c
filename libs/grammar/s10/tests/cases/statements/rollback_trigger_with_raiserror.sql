-- options: part=first-statement
rollback trigger with raiserror 99 'x'