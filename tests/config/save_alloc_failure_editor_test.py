#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The editor out of memory in the middle of a save, on a pseudo terminal.

The preloaded library makes every large allocation fail once the save has
opened the file to lock it. Alt+X then ends the editor with the terminal put
back, the German message on standard error, exit code 1, and the file as it
was.

Usage: save_alloc_failure_editor_test.py ZUX_BINARY SHIM
"""

import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import time

ZUX, SHIM = sys.argv[1], sys.argv[2]
MESSAGE = "zux: Nicht genug Arbeitsspeicher; abgebrochen. Die Dateien sind unversehrt."


def read_until(fd, out, done, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end and not done(out):
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                out += os.read(fd, 65536)
            except OSError:
                break
    return out


def main():
    work = tempfile.mkdtemp(prefix="zux-oom-")
    try:
        subprocess.run([ZUX, "new"], cwd=work, check=True, capture_output=True)
        path = os.path.join(work, "ZENTROVA.INI")
        with open(path, "rb") as f:
            before = f.read()
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(work)
            os.environ.update(TERM="xterm", LD_PRELOAD=SHIM, LINES="25", COLUMNS="80")
            os.execv(ZUX, [ZUX])
        # The menu bar is drawn once the editor waits for keys.
        out = read_until(fd, b"", lambda o: "Beenden".encode() in o, 10)
        os.write(fd, b"\x1bx")  # Alt+X
        out = read_until(fd, out, lambda o: MESSAGE.encode() in o, 10)
        _, status = os.waitpid(pid, 0)
        code = os.waitstatus_to_exitcode(status)
        problems = []
        if code != 1:
            problems.append(f"exit code {code}")
        tail = out[out.rfind(b"\x1b[?1049l"):] if b"\x1b[?1049l" in out else b""
        if MESSAGE.encode() not in tail:
            problems.append(f"no message after the screen was put back: {out[-200:]!r}")
        with open(path, "rb") as f:
            if f.read() != before:
                problems.append("the file changed")
        if sorted(os.listdir(work)) != ["ZENTROVA.INI"]:
            problems.append(f"files left: {os.listdir(work)}")
        for p in problems:
            print("FAIL", p)
        return 1 if problems else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
