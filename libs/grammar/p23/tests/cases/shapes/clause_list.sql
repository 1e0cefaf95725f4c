-- options: part=only-statement
BEGIN SELECT a INTO b FROM t WHERE x = 1 GROUP BY a WHERE y = 2; END;