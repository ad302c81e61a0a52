#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A stock xterm, UTF-8: once the terminal has named itself as xterm, the
# desktop's pattern goes out as one character and a repeat a row (CSI n b),
# and the screen shows it in every cell of the desktop. A SIGCONT (as after
# a stop) makes the program draw the whole screen again, by then with the
# answer in.
#   repeat_test.sh ZUX
set -euo pipefail
zux=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xterm/x_session.sh
. "$here/x_session.sh"

run=repeat
mkdir "$work/$run"
(cd "$work/$run" && "$zux" new >/dev/null)
start_xterm C.UTF-8 "$(run_script "$run")"
wait_for "sent $run 'Beenden mit Speichern'" 100 || fail "the program did not start"
kill -CONT "$(cat "$work/$run.pid")"
wait_for "python3 '$here/xterm_screen.py' repeated '$work/$run.typescript' '░' 2>/dev/null" 50 ||
    python3 "$here/xterm_screen.py" repeated "$work/$run.typescript" '░' ||
    fail "the whole screen drawn again without a repeat"
sleep 0.3
xwd -silent -id "$window" >"$work/shot.xwd"
[[ -n ${ZUX_XTERM_KEEP:-} ]] && cp "$work/shot.xwd" "$ZUX_XTERM_KEEP/repeat.xwd"
python3 "$here/xterm_screen.py" pattern "$work/shot.xwd" 80 25 1 23
