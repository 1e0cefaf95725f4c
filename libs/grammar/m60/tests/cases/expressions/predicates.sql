-- options: jump=condition
a BETWEEN 1 AND 2 OR b NOT LIKE 'x%' OR c IS NOT NULL OR d *= e OR f NOT IN (1, 2) OR (g != 3) OR UPDATE(h)
