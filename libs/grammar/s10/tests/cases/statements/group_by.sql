-- options: part=first-statement
select a from t group by a