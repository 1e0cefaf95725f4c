SELECT a, count(*) 'n' INTO #x FROM t, u WHERE t.k = u.k GROUP BY a HAVING count(*) > 1 ORDER BY a COMPUTE sum(a) BY a
