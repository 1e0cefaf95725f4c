-- options: part=only-statement
BEGIN s.p@db; END;