-- options: part=first-statement
select a into t2 from t