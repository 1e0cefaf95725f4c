-- options: part=only-statement
BEGIN x := a - b * c; END;