-- options: jump=expression
CASE a WHEN 1 THEN 'x' ELSE 'y' END + CASE WHEN b > 1 THEN 2 END
