-- options: part=only-statement
BEGIN IF a THEN NULL; ELSIF b THEN NULL; ELSIF c THEN NULL; END IF; END;