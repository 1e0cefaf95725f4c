-- options: part=only-statement
BEGIN FOR i IN REVERSE 1..10 LOOP NULL; END LOOP; END;