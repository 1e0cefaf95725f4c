-- options: part=only-statement
BEGIN x := COUNT(*) + COUNT(DISTINCT a) + COUNT; END;