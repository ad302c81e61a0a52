#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# LANG=C in a stock xterm: the words of a dialog that another one's shadow
# falls on are still drawn as letters (they went out in the line-drawing set
# once, "Hardware-IRQ" as shades and scan lines), compared cell by cell
# with a screenshot of the same dialog before the shadow fell.
#   shadow_test.sh ZUX
set -euo pipefail
zux=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xterm/x_session.sh
. "$here/x_session.sh"

mkdir "$work/c"
(cd "$work/c" && "$zux" new >/dev/null)
start_xterm C "$(run_script c)"
wait_for "sent c 'Beenden mit Speichern'" 100 || fail "the program did not start"
xdotool key alt+o
wait_for "sent c 'Datei neu erstellen'" 50 || fail "Alt+O opened no menu"
xdotool key a
wait_for "sent c 'Analyseauswahl'" 50 || fail "no selection dialog"
sleep 0.3
xwd -silent -id "$window" >"$work/before.xwd"
# Interruptoptionen, whose shadow falls on the selection dialog's OK button
# and its frame.
xdotool key i
wait_for "sent c 'IRQ-Infos'" 50 || fail "no option dialog"
sleep 0.3
xwd -silent -id "$window" >"$work/after.xwd"
[[ -n ${ZUX_XTERM_KEEP:-} ]] && cp "$work"/*.xwd "$ZUX_XTERM_KEEP"/
python3 "$here/xterm_screen.py" same "$work/before.xwd" "$work/after.xwd" 80 25
