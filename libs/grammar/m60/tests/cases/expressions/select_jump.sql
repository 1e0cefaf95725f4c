-- options: jump=select
SELECT DISTINCT a, b = c + 1 FROM t ORDER BY a DESC
