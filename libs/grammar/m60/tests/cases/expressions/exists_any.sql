-- options: jump=condition
EXISTS (SELECT * FROM t WHERE t.a = u.a) AND b > ANY (SELECT c FROM v)
