#!/usr/bin/env python3
"""Parses each text of the corpus file (texts separated by a line holding
only \\x01) as T-SQL with sqlglot and lists its tables; prints the seconds
spent and the number of tables found."""
import sys
import time

import sqlglot
from sqlglot import exp
from sqlglot.errors import ErrorLevel

texts = open(sys.argv[1], encoding="latin-1").read().split("\n\x01\n")
start = time.perf_counter()
tables = 0
for text in texts:
    try:
        for tree in sqlglot.parse(text, read="tsql", error_level=ErrorLevel.IGNORE):
            if tree is not None:
                tables += sum(1 for _ in tree.find_all(exp.Table))
    except Exception:
        pass
print(f"{time.perf_counter() - start:.6f} {tables}")
