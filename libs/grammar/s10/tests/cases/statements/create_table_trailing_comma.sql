-- options: part=first-statement
create table t (a int,)