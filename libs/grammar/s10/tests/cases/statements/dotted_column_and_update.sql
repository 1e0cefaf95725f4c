-- options: part=first-statement
select d.o.x from t where update(x)