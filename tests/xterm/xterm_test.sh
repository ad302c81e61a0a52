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
work=$(mktemp -d)
pids=()
cleanup() {
    local i pid
    # A program still running when the test ends: script(1) keeps its
    # terminal open when the xterm goes, so it is ended here.
    for pid in "$work"/*.pid; do
        [ -s "$pid" ] && kill "$(cat "$pid")" 2>/dev/null || true
    done
    # The xterms before the X server, which they would otherwise lose.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Polls a condition for up to $2 tenths of a second.
wait_for() {
    local i
    for ((i = 0; i < $2; i++)); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# A display of its own, whatever number is free: ctest runs tests side by side.
# -noreset: when its last client goes (the first xterm) an X server resets,
# and a connection made meanwhile (the next xdotool) is refused.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for '[ -s "$work/display" ]' 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# Debian's resources and nothing else: no resource database on the display,
# no user files (HOME is the test's directory).
start_xterm() { # locale script
    env -u XENVIRONMENT -u XAPPLRESDIR -u XUSERFILESEARCHPATH HOME="$work" \
        LANG="$1" LC_ALL="$1" xterm -geometry 80x25+0+0 -e sh "$2" &
    pids+=($!)
    window=$(xdotool search --sync --onlyvisible --pid "$!" | head -n 1)
    # No window manager: the focus goes where it is set.
    xdotool windowfocus --sync "$window"
    read -r width height < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w, h}')
}
# The pixel in the middle of a cell (0-based), inside the 2-pixel border.
click_cell() { # col row
    local cw=$(((width - 4) / 80)) ch=$(((height - 4) / 25))
    xdotool mousemove --window "$window" $((2 + $1 * cw + cw / 2)) $((2 + $2 * ch + ch / 2)) click 1
}
# The program runs under script(1), which keeps what it sends: the test
# waits for texts there before the next key.
sent() { # run text
    grep -qF "$2" "$work/$1.typescript" 2>/dev/null
}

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
