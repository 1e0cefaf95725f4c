-- options: part=first-statement
select a from t at isolation read uncommitted