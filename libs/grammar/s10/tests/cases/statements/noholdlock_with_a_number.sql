-- options: dialect=s10 part=first-statement
select a from t noholdlock (5)