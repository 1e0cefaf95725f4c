-- options: part=only-statement
BEGIN SELECT a INTO b FROM t UNION ALL SELECT c FROM u MINUS SELECT d FROM v; END;