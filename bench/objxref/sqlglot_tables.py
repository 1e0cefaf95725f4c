#!/usr/bin/env python3
"""Parses each text of the corpus file (texts separated by a line holding
only \\x01) as T-SQL with sqlglot, errors raised, and lists its tables. A
procedure's body is parsed one statement at a time (the generator writes one
per line, after the line "as"); a view is one statement. Prints the seconds
spent, the number of tables found, and the statements parsed and refused."""
import sys
import time

import sqlglot
from sqlglot import exp
from sqlglot.errors import ErrorLevel


def statements(text):
    lines = text.split("\n")
    if not lines[0].lower().startswith("create procedure"):
        return [text]
    body = lines[lines.index("as") + 1:] if "as" in lines else lines[1:]
    return [line.strip() for line in body if line.strip() and not line.strip().startswith("--")]


texts = open(sys.argv[1], encoding="latin-1").read().split("\n\x01\n")
start = time.perf_counter()
tables = parsed = refused = 0
for text in texts:
    for statement in statements(text):
        try:
            trees = sqlglot.parse(statement, read="tsql", error_level=ErrorLevel.RAISE)
        except Exception:
            refused += 1
            continue
        parsed += 1
        for tree in trees:
            if tree is not None:
                tables += sum(1 for _ in tree.find_all(exp.Table))
print(f"{time.perf_counter() - start:.6f} {tables} {parsed} {refused}")
