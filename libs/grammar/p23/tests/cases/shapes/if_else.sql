-- options: part=only-statement
BEGIN IF a THEN NULL; ELSE RAISE; END IF; END;