-- options: jump=expression
convert(char(10), a, 3) + substring(b, 1, 2) + coalesce(c, 0) + nullif(d, 1) + count(*) + sum(DISTINCT e)
