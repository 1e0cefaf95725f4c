-- options: part=block-son-2
DECLARE a NUMBER; b NUMBER; BEGIN NULL; END;