-- options: part=first-statement
select a from t holdlock shared