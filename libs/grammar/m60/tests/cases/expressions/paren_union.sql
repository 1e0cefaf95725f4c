-- options: jump=condition
a NOT IN ((SELECT b FROM t) UNION ALL SELECT c FROM u)
