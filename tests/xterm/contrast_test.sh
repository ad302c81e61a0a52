#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The colours as a stock xterm shows them, with TERM=xterm (8 colours:
# bright text through bold) and TERM=xterm-256color: screenshots of the
# main screen, an option dialog and the option search, in which every cell
# that shows a glyph (the titles' letters among them) reads at 3:1 or more
# against its background.
#   contrast_test.sh ZUX
set -euo pipefail
zux=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xterm/x_session.sh
. "$here/x_session.sh"

shot() { # name
    sleep 0.3
    xwd -silent -id "$window" >"$work/$1.xwd"
    [[ -n ${ZUX_XTERM_KEEP:-} ]] && cp "$work/$1.xwd" "$ZUX_XTERM_KEEP/"
    python3 "$here/xterm_screen.py" contrast "$work/$1.xwd" 80 25 || status=1
}

status=0
for term in xterm xterm-256color; do
    mkdir "$work/$term"
    (cd "$work/$term" && "$zux" new >/dev/null)
    start_xterm C.UTF-8 "$(run_script "$term")" -tn "$term"
    wait_for "sent $term 'Beenden mit Speichern'" 100 || fail "$term: the program did not start"
    shot "$term-main"
    xdotool key alt+o
    wait_for "sent $term 'Datei neu erstellen'" 50 || fail "$term: Alt+O opened no menu"
    xdotool key a
    wait_for "sent $term 'Analyseauswahl'" 50 || fail "$term: no selection dialog"
    xdotool key i
    wait_for "sent $term 'IRQ-Infos'" 50 || fail "$term: no option dialog"
    shot "$term-options"
    xdotool key Escape
    sleep 0.2
    xdotool key Escape
    sleep 0.2
    xdotool key F3
    wait_for "sent $term 'Option suchen'" 50 || fail "$term: F3 opened no search"
    xdotool type irq
    wait_for "sent $term 'Hardware-IRQ'" 50 || fail "$term: the search found nothing"
    shot "$term-search"
    xdotool key Escape
    sleep 0.2
    xdotool key alt+x
    wait_for "[ -s '$work/$term.rc' ]" 100 || fail "$term: still running after Alt+X"
    kill "${pids[-1]}" 2>/dev/null || true
done
exit $status
