-- options: part=first-statement
select a from t x (index i) shared