#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How zux's reading of large and hostile input grows with its size.

`zux set --dry-run --from` with 4,000 and 16,000 unknown keys, and `zux check`
on files of 4 MB and 16 MB of damaged lines: the time of the larger against
the smaller (4.0 is linear), and check's peak memory against three times the
file's size plus 32 MB. Last, how soon a file over the 16 MiB limit is
refused. Usage: input_scale.py ZUX [RUNS]
"""
import os
import subprocess
import sys
import tempfile
import time

zux = os.path.abspath(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3


def run(args, cwd):
    """Best wall time of RUNS runs and the largest peak RSS (kB)."""
    best, peak = None, 0
    for _ in range(runs):
        start = time.perf_counter()
        proc = subprocess.Popen([zux] + args, cwd=cwd, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(proc.pid, 0)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
        peak = max(peak, usage.ru_maxrss)
    return best, peak


with tempfile.TemporaryDirectory() as d:
    subprocess.run([zux, "new", "-f", "ZENTROVA.INI"], cwd=d, check=True,
                   stdout=subprocess.DEVNULL)
    base = open(os.path.join(d, "ZENTROVA.INI"), "rb").read()

    times = {}
    for n in (4000, 16000):
        with open(os.path.join(d, f"unknown{n}.txt"), "w") as f:
            f.writelines(f"Mainboardgrafik{i}=Ja\n" for i in range(n))
        times[n], _ = run(["set", "--dry-run", "--from", f"unknown{n}.txt"], d)
    print(f"set --from, unknown keys: 4,000 {times[4000] * 1000:.0f} ms, "
          f"16,000 {times[16000] * 1000:.0f} ms, x{times[16000] / times[4000]:.2f} for 4 x the keys")

    for shape in (b"kaputt", b"Unbekannt=1", b"Mainboard......=Ja"):
        results = {}
        for mb in (4, 16):
            line = shape + b"\r\n"
            name = f"check{mb}.ini"
            with open(os.path.join(d, name), "wb") as f:
                f.write(base + line * ((mb * 1024 * 1024 - len(base)) // len(line)))
            results[mb] = run(["check", "-f", name], d)
        (t4, _), (t16, m16) = results[4], results[16]
        budget = 3 * 16 * 1024 + 32 * 1024
        print(f"check, 16 MB of {shape.decode()!r}: {t16 * 1000:.0f} ms, x{t16 / t4:.2f} of 4 MB; "
              f"peak {m16 / 1024:.1f} MB, {m16 / budget:.2f} of 3 x size + 32 MB")

    huge = os.path.join(d, "huge.ini")
    with open(huge, "wb") as f:
        f.truncate(1024 * 1024 * 1024)
    t, _ = run(["check", "-f", "huge.ini"], d)
    print(f"check, 1 GiB file: refused in {t * 1000:.1f} ms")
