-- options: part=only-statement
BEGIN LOCK TABLE t IN ROW SHARE MODE NOWAIT; END;