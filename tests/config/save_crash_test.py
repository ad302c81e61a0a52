#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Crash consistency of every save path, through the real binary.

For each save path (a new file, the rename over an existing file, the rewrite
in place of a hard-linked file, growing and shrinking, and a save that first
mends a file torn by a killed one from its journal; the backup is made in
each but the first), `zux set` is traced once to find every system call it
makes from taking the writers' lock to the end of the save. Then, at each
occurrence of each of those calls, strace injects one fault: SIGKILL, SIGTERM
(which the program catches), an I/O error or a full disk. After every run
the file is the whole old or the whole new version, the backup the whole
previous backup or the whole old file, a failure is never reported as
success, and after a catchable signal or an error no temporary file is left.
After a SIGKILL the next save leaves everything whole and removes what the
killed one left; the one point where no order of writes can keep a shrinking
rewrite in place whole (SIGKILL between writing the new bytes and cutting the
old tail) must leave the journal from which that next save puts the old bytes
back, and a file that was torn before the run stays torn only with its
journal beside it.

Usage: save_crash_test.py ZUX_BINARY [JOBS]
"""

import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ZUX = sys.argv[1]
JOBS = int(sys.argv[2]) if len(sys.argv) > 2 else 2
STRACE = shutil.which("strace")
INI = "ZENTROVA.INI"
BAK = "ZENTROVA.BAK"
PREVIOUS_BACKUP = b"the backup before this save\r\n"
FAULTS = ("signal=SIGKILL", "signal=SIGTERM", "error=EIO", "error=ENOSPC")
# Calls that cannot fail get signals only.
NEVER_FAIL = {"geteuid", "getegid", "getuid", "getgid", "getpid", "gettid"}
# Saved, but the journal of the rewrite in place could not be removed.
EXIT_JOURNAL_LEFT = 4
JOURNAL = re.compile(r"^\.ZENTROVA\.INI\.[0-9a-f]+\.(?:[0-9a-z]{8}\.)?in-place$")
# The leak checker of a sanitizer build cannot work under ptrace.
os.environ["ASAN_OPTIONS"] = ":".join(
    filter(None, [os.environ.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))


def run(args, cwd, env=None):
    return subprocess.run(args, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=env, timeout=60)


def default_bytes(work):
    run([ZUX, "new", "-f", "seed.ini"], work)
    with open(os.path.join(work, "seed.ini"), "rb") as f:
        data = f.read()
    os.unlink(os.path.join(work, "seed.ini"))
    return data


def with_value(data, key, value):
    key = key.encode("cp437")
    start = data.index(b"\r\n" + key + b"=") + 2 + len(key) + 1
    end = data.index(b"\r\n", start)
    return data[:start] + value.encode() + data[end:]


def fnv1a(data):
    h = 0xcbf29ce484222325
    for b in data:
        h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return h


class Scenario:
    def __init__(self, name, old, new, pair, hard_link, with_file=True, torn_from=None):
        self.name, self.old, self.new, self.pair = name, old, new, pair
        self.hard_link, self.with_file = hard_link, with_file
        # The bytes of a killed rewrite from old to torn_from: the file holds
        # the shorter new bytes over the old tail, its journal beside it.
        self.torn = None
        if torn_from is not None:
            self.torn = torn_from + old[len(torn_from):]
            self.torn_from = torn_from

    def prepare(self, where):
        os.makedirs(where)
        if self.with_file:
            path = os.path.join(where, INI)
            with open(path, "wb") as f:
                f.write(self.old if self.torn is None else self.torn)
            with open(os.path.join(where, BAK), "wb") as f:
                f.write(PREVIOUS_BACKUP)
            if self.hard_link:
                os.link(path, os.path.join(where, "link"))
            if self.torn is not None:
                info = os.stat(path)
                header = (f"ZUX in-place 2\n{info.st_dev} {info.st_ino} {len(self.torn_from)} "
                          f"{fnv1a(self.torn_from):016x} {len(self.old)}\n").encode()
                journal = os.path.join(where, f".{INI}.{info.st_ino:x}.in-place")
                fd = os.open(journal, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
                os.write(fd, header + self.torn_from + self.old)
                os.close(fd)

    def command(self):
        return [ZUX, "new"] if not self.with_file else [ZUX, "set", self.pair]


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def temporaries(where):
    return sorted(n for n in os.listdir(where) if n.startswith("."))


def journals(where):
    return [n for n in os.listdir(where) if JOURNAL.match(n)]


def check_whole(sc, where, problems, label):
    ini = read(os.path.join(where, INI))
    allowed = (sc.old, sc.new) if sc.with_file else (None, sc.new)
    if ini not in allowed:
        problems.append(f"{label}: the file is neither the old nor the new version "
                        f"({len(ini) if ini is not None else 'missing'} bytes)")
    bak = read(os.path.join(where, BAK))
    if bak not in ((PREVIOUS_BACKUP, sc.old) if sc.with_file else (None,)):
        problems.append(f"{label}: the backup is not whole")
    if sc.hard_link and read(os.path.join(where, "link")) != ini:
        problems.append(f"{label}: the hard link lost the file")
    return ini


def save_points(sc, base):
    """(call, occurrence) of every call from the lock to the end of the save."""
    where = os.path.join(base, "trace")
    sc.prepare(where)
    log = os.path.join(base, "trace.log")
    r = run([STRACE, "-qq", "-o", log] + sc.command(), where)
    if r.returncode != 0:
        return None
    seen = collections.Counter()
    points = []
    locked = False
    with open(log) as f:
        for line in f:
            m = re.match(r"(\w+)\(", line)
            if not m:
                continue
            call = m.group(1)
            seen[call] += 1
            # The lock begins with a look at the file that does not follow it.
            if f'"{INI}"' in line and "AT_SYMLINK_NOFOLLOW" in line:
                locked = True
            # The change line on stdout comes once the save is done.
            if call == "write" and line.startswith("write(1,"):
                break
            if locked and call != "exit_group":
                points.append((call, seen[call]))
    shutil.rmtree(where)
    return points


def one_point(sc, base, index, call, when, fault):
    where = os.path.join(base, f"p{index}")
    sc.prepare(where)
    label = f"{sc.name}: {fault} at {call} #{when}"
    problems = []
    r = run([STRACE, "-qq", "-o", "/dev/null", "-e", f"trace={call}",
             "-e", f"inject={call}:{fault}:when={when}"] + sc.command(), where)
    torn = []
    ini = check_whole(sc, where, torn, label)
    journal = bool(journals(where))
    # Torn by this run's SIGKILL, or still torn from before it: either way
    # only with the journal that mends it.
    may_be_torn = fault == "signal=SIGKILL" or sc.torn is not None
    mended_later = bool(torn) and may_be_torn and journal
    if not mended_later:
        problems.extend(torn)
    killed = r.returncode < 0 or r.returncode >= 128
    if r.returncode in (0, EXIT_JOURNAL_LEFT) and ini != sc.new:
        problems.append(f"{label}: exit {r.returncode} but the new version is not there")
    if r.returncode == EXIT_JOURNAL_LEFT and not (call == "unlink" and journal):
        problems.append(f"{label}: exit {r.returncode} without a journal left")
    # A failed unlink cannot remove its own file, and a file still torn keeps
    # its journal: the next save must.
    # A journal from before the run stays until the file is mended.
    next_save_mends = (fault == "signal=SIGKILL" or call == "unlink" or mended_later
                       or (sc.torn is not None and journal))
    if not next_save_mends:
        if temporaries(where):
            problems.append(f"{label}: temporary files left: {temporaries(where)}")
    else:
        # Whatever the kill left, the next save mends: the stale temporary
        # files (made older than a minute) go, and the file is whole and new.
        old_enough = time.time() - 120
        for name in temporaries(where):
            os.utime(os.path.join(where, name), (old_enough, old_enough))
        again = run(sc.command(), where)
        if again.returncode != 0 and not (sc.with_file is False and ini is not None):
            problems.append(f"{label}: the next save failed: {again.stderr.decode()}")
        if temporaries(where):
            problems.append(f"{label}: the next save left {temporaries(where)}")
        if read(os.path.join(where, INI)) != sc.new:
            problems.append(f"{label}: the next save did not write the new version")
    if not killed and r.returncode not in (0, 1, EXIT_JOURNAL_LEFT):
        problems.append(f"{label}: exit code {r.returncode}")
    shutil.rmtree(where)
    return problems, mended_later


def main():
    if STRACE is None:
        print("SKIP: needs strace")
        return 77
    start = time.monotonic()
    base = tempfile.mkdtemp(prefix="zux-crash-")
    try:
        probe = run([STRACE, "-qq", "-o", "/dev/null", "true"], base)
        if probe.returncode != 0:
            print("SKIP: strace cannot trace here")
            return 77
        default = default_bytes(base)
        off = with_value(default, "Mainboard......", "Nein")
        scenarios = [
            Scenario("new file", None, default, None, False, with_file=False),
            Scenario("rename", default, off, "Mainboard=Nein", False),
            Scenario("in place, growing", default, off, "Mainboard=Nein", True),
            Scenario("in place, shrinking", off, default, "Mainboard=Ja", True),
            Scenario("torn, mended first", off, default, "Mainboard=Ja", True, torn_from=default),
        ]
        problems = []
        total = 0
        mended = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=JOBS) as pool:
            futures = []
            for n, sc in enumerate(scenarios):
                where = os.path.join(base, f"s{n}")
                os.makedirs(where)
                points = save_points(sc, where)
                if points is None:
                    problems.append(f"{sc.name}: the traced save failed")
                    continue
                print(f"{sc.name}: {len(points)} system calls x {len(FAULTS)} faults")
                for i, (call, when) in enumerate(points):
                    for k, fault in enumerate(FAULTS):
                        if call in NEVER_FAIL and fault.startswith("error="):
                            continue
                        total += 1
                        futures.append(pool.submit(one_point, sc, where, i * len(FAULTS) + k,
                                                   call, when, fault))
            for f in futures:
                found, later = f.result()
                problems.extend(found)
                mended += later
        for p in problems:
            print("FAIL", p)
        print(f"{total} injection points, {len(problems)} problems, {mended} torn by SIGKILL "
              f"and mended by the next save from the journal, {time.monotonic() - start:.1f} s")
        return 1 if problems else 0
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
