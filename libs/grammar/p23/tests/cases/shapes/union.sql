-- options: part=only-statement
BEGIN SELECT a INTO b FROM t UNION SELECT c FROM u; END;