-- options: part=only-statement
BEGIN IF t.EXISTS(1) THEN NULL; END IF; END;