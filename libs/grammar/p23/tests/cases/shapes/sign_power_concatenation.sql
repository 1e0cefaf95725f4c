-- options: part=only-statement
BEGIN x := -a ** 2 || b; END;