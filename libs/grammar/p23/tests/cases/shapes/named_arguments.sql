-- options: part=only-statement
BEGIN p(a => 1, b => 2); END;