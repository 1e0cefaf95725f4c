-- options: part=first-statement
set transaction isolation level read uncommitted