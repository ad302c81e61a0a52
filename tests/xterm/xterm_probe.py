#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the xterm the program ran in is left in, asked through its tty:
the cursor position (CSI 6n) and whether Alt sends ESC (DECRQM for mode
1036: 1 set, 2 reset). Prints "row col mode"; a missing answer is "?"."""
import os
import re
import select
import sys
import termios
import time
import tty


def ask(fd, query, pattern):
    os.write(fd, query)
    got = b""
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline:
        match = re.search(pattern, got)
        if match:
            return match
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            got += os.read(fd, 64)
    return None


def main():
    fd = os.open("/dev/tty", os.O_RDWR)
    saved = termios.tcgetattr(fd)
    tty.setraw(fd)
    try:
        cursor = ask(fd, b"\x1b[6n", rb"\x1b\[(\d+);(\d+)R")
        mode = ask(fd, b"\x1b[?1036$p", rb"\x1b\[\?1036;(\d)\$y")
    finally:
        termios.tcsetattr(fd, termios.TCSANOW, saved)
    row, col = cursor.groups() if cursor else (b"?", b"?")
    print(row.decode(), col.decode(), mode.group(1).decode() if mode else "?")


if __name__ == "__main__":
    sys.exit(main())
