-- options: part=first-statement
declare c cursor for select a from t for update of a