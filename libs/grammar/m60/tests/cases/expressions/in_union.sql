-- options: jump=condition
a IN (SELECT b FROM t UNION SELECT c FROM u)
