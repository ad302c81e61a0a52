#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the editor's binary is laid out by app/hot_code.txt.

   check_hot_code.py BINARY LIST

The start's code and tables must lie in the sections the link gathers them
in, and the list must still name the program's functions: renamed or
removed ones stay in the list, and their successors fall back among the
cold code, which the idle editor then pages in by the 64 kB run.
"""
import re
import subprocess
import sys

# A few renames are no reason to stop a build; many mean the list is stale.
MOST = 0.9


def sections(binary):
    out = subprocess.run(["readelf", "-SW", binary], capture_output=True, text=True,
                         check=True).stdout
    row = re.compile(r"^\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)")
    return {m.group(1): (int(m.group(2), 16), int(m.group(3), 16))
            for m in map(row.match, out.splitlines()) if m}


def main():
    binary, listfile = sys.argv[1], sys.argv[2]
    with open(listfile, encoding="utf-8") as f:
        listed = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    symbols = {}
    out = subprocess.run(["nm", "--defined-only", binary], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 3:
            symbols.setdefault(fields[2], int(fields[0], 16))
    secs = sections(binary)
    problems = []
    for name, kind, symbol in ((".text.hot", "code", "main"), (".rodata.hot", "tables", None)):
        if name not in secs:
            problems.append("no %s section: the start's %s are not gathered" % (name, kind))
        elif symbol is not None:
            start, size = secs[name]
            if not start <= symbols.get(symbol, -1) < start + size:
                problems.append("%s lies outside %s" % (symbol, name))
    # A function's section is named after it; a table's, and its literals',
    # need not be.
    functions = [n[len(".text."):] for n in listed if n.startswith(".text.")]
    missing = [n for n in functions if n not in symbols]
    if not functions or len(functions) - len(missing) < MOST * len(functions):
        problems.append("%d of the %d functions in %s are not in the program (renamed or "
                        "gone): run scripts/hot-code\n  %s" %
                        (len(missing), len(functions), listfile, "\n  ".join(missing[:20])))
    for p in problems:
        print("check_hot_code: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
