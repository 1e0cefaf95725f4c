-- options: part=only-statement
BEGIN x(1) := 2; END;