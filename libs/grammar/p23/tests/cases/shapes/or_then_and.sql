-- options: part=only-statement
BEGIN EXIT WHEN x = 1 OR y = 2 AND z = 3; END;