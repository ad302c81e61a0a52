#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program in a real xterm under Xvfb, with the resources Debian gives
# xterm (metaSendsEscape off: Alt sets the eighth bit, in UTF-8 "ï" for
# Alt+O), keys and a click sent the way X sends them (XTEST, through
# xdotool).
#  1. UTF-8: Alt+O opens the menu, a click chooses "INI-Datei neu
#     erstellen...", Enter, Alt+X saves the defaults; afterwards the xterm
#     answers that Alt sends no ESC again (mode 1036 as before) and the
#     cursor is right below the exit line, below the command's own lines.
#  2. LANG=C: the bytes sent use only what xterm's acsc declares, and no cell
#     of a screenshot shows the glyph xterm draws for what its font lacks.
#   xterm_test.sh ZUX
set -euo pipefail
zux=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xterm/x_session.sh
. "$here/x_session.sh"

# 1. Alt keys and a click in UTF-8; the terminal afterwards.
mkdir "$work/one"
(cd "$work/one" && "$zux" new >/dev/null && "$zux" set Mainboard=Nein >/dev/null)
cat >"$work/one.sh" <<SCRIPT
cd "$work/one"
clear; echo A; echo B
script -q -f -e -c "echo \\\$\\\$ >'$work/one.pid'; exec '$zux'" "$work/one.typescript"
echo \$? >"$work/one.rc"
python3 "$here/xterm_probe.py" >"$work/one.probe"
sleep 60
SCRIPT
start_xterm C.UTF-8 "$work/one.sh"
wait_for 'sent one "Beenden mit Speichern"' 100 || fail "the program did not start"
xdotool key alt+o
wait_for 'sent one "Datei neu erstellen"' 50 || fail "Alt+O opened no menu"
click_cell 10 6
wait_for 'sent one "Standardwerte wurden gesetzt"' 50 || fail "the click chose nothing"
xdotool key Return
sleep 0.2
xdotool key alt+x
wait_for '[ -s "$work/one.probe" ]' 100 || fail "still running after Alt+O, a click, Enter, Alt+X"
[[ $(cat "$work/one.rc") == 0 ]] || fail "exit code $(cat "$work/one.rc")"
[[ $(cd "$work/one" && "$zux" get Mainboard) == Ja ]] ||
    fail "Mainboard not back to its default: the menu or the click did not work"
[[ -n ${ZUX_XTERM_KEEP:-} ]] && xwd -silent -id "$window" >"$ZUX_XTERM_KEEP/one.xwd"
read -r row col mode <"$work/one.probe"
[[ $mode == 2 ]] || fail "Alt sends ESC after leaving (DECRQM 1036 answered $mode, wanted 2)"
# A, B, the exit line (one row or more), then the cursor.
want=$((3 + $(python3 "$here/xterm_screen.py" rows "$work/one.typescript" 80)))
[[ $row == "$want" && $col == 1 ]] || fail "cursor at row $row column $col after leaving, wanted $want 1"
kill "${pids[-1]}" 2>/dev/null || true

# 2. LANG=C: what is sent and what is shown.
mkdir "$work/two"
cat >"$work/two.sh" <<SCRIPT
cd "$work/two"
clear
printf '\033(0h\033(B'
echo "\$TERM" >"$work/two.reference"
while [ ! -e "$work/two.go" ]; do sleep 0.1; done
script -q -f -c "echo \\\$\\\$ >'$work/two.pid'; exec '$zux'" "$work/two.typescript"
touch "$work/two.done"
sleep 60
SCRIPT
start_xterm C "$work/two.sh"
wait_for '[ -s "$work/two.reference" ]' 100 || fail "the second xterm did not start"
sleep 0.3
xwd -silent -id "$window" >"$work/reference.xwd"
touch "$work/two.go"
wait_for 'sent two "Fehlende Konfigurationsdatei"' 100 || fail "the missing-file dialog did not come"
sleep 0.5
xwd -silent -id "$window" >"$work/shot.xwd"
acsc=$(tput -T "$(cat "$work/two.reference")" acsc)
letters=$(awk '{for (i = 1; i <= length($0); i += 2) printf "%s", substr($0, i, 1)}' <<<"$acsc")
xdotool key alt+F4
wait_for 'sent two "Aenderungen zu"' 50 || fail "Alt+F4 asked nothing"
xdotool key j
wait_for '[ -e "$work/two.done" ]' 100 || fail "still running after Alt+F4, J"
status=0
python3 "$here/xterm_screen.py" bytes "$work/two.typescript" "$letters" || status=1
python3 "$here/xterm_screen.py" glyphs "$work/reference.xwd" "$work/shot.xwd" 80 25 || status=1
[[ -n ${ZUX_XTERM_KEEP:-} ]] && cp "$work"/*.xwd "$ZUX_XTERM_KEEP"/
exit $status
