UPDATE t SET a = a + 1, @v = b = 2 FROM t, u WHERE t.k = u.k
