-- options: part=block-son-3
BEGIN NULL; EXCEPTION WHEN e1 OR e2 THEN NULL; END;