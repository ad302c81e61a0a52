#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# LANG=C in a stock xterm: the words of a dialog that another one's shadow
# falls on are still drawn as letters (they went out in the line-drawing set
# once, "Hardware-IRQ" as shades and scan lines), compared cell by cell
# with a screenshot of the same dialog before the shadow fell. The line the
# program leaves on the shell's screen is spelt as the screen was: ASCII,
# the folder "Übung" as "Uebung".
#   shadow_test.sh ZUX
set -euo pipefail
zux=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xterm/x_session.sh
. "$here/x_session.sh"

run=Übung
mkdir "$work/$run"
(cd "$work/$run" && "$zux" new >/dev/null)
start_xterm C "$(run_script "$run")"
wait_for "sent $run 'Beenden mit Speichern'" 100 || fail "the program did not start"
xdotool key alt+o
wait_for "sent $run 'Datei neu erstellen'" 50 || fail "Alt+O opened no menu"
xdotool key r
wait_for "sent $run 'Menueauswahl'" 50 || fail "no selection dialog"
xdotool key h
wait_for "sent $run 'Hardware-IRQ'" 50 || fail "no hardware dialog"
sleep 0.3
xwd -silent -id "$window" >"$work/before.xwd"
# The Plug&Play dialog, whose shadow falls on "Hardware-IRQ" and the
# options below it.
xdotool key alt+p
wait_for "sent $run 'PnP-Karten'" 50 || fail "no Plug&Play dialog"
sleep 0.3
xwd -silent -id "$window" >"$work/after.xwd"
[[ -n ${ZUX_XTERM_KEEP:-} ]] && cp "$work"/*.xwd "$ZUX_XTERM_KEEP"/
status=0
python3 "$here/xterm_screen.py" same "$work/before.xwd" "$work/after.xwd" 80 25 || status=1

for _ in 1 2 3; do
    xdotool key Escape
    sleep 0.2
done
xdotool key alt+F4
wait_for "sent $run 'Aenderungen zu'" 50 || fail "Alt+F4 asked nothing"
xdotool key j
wait_for "[ -s '$work/$run.rc' ]" 100 || fail "still running after Alt+F4, J"
exit_line=$(python3 "$here/xterm_screen.py" after "$work/$run.typescript")
# The path whole, or, when the row has no room for it, shortened in the
# middle with the file's name whole.
said="Konfiguration nicht gespeichert: " file="$work/Uebung/ZENTROVA.INI"
[[ $exit_line == "$said$file" ||
    ($exit_line == "$said/"*"/ZENTROVA.INI" && ${#exit_line} -lt ${#said}+${#file}) ]] ||
    fail "exit line: $(printf %q "$exit_line")"
exit $status
