-- options: part=block-son-2
DECLARE a NUMBER; b CONSTANT NUMBER := 1; c EXCEPTION; BEGIN NULL; END;