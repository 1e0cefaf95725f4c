-- options: part=only-statement
BEGIN SELECT x INTO y FROM t WHERE a(+) = b; END;