-- options: part=only-statement
BEGIN COMMIT; END;