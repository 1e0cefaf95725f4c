-- options: part=only-statement
BEGIN SELECT a INTO b FROM t START WITH a = 1 CONNECT BY PRIOR a = b; END;