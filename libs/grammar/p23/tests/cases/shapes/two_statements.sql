-- options: part=block-son-2
BEGIN NULL; RAISE; END;