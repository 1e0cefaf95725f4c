-- options: part=first-statement
select *, t.* from t where x.syb_identity = 1