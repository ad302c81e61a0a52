#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window title in a real tmux: the open file while the editor runs,
# with "*" while there are unsaved changes, and the title found before put
# back when the editor ends, by Alt+X and by a signal.
#   title_tmux.sh ZUX_BINARY
set -euo pipefail

binary="$(readlink -f "$1")"
pane=t
show_more() { echo "--- title: $(tm display -p -t t '#{pane_title}' 2>/dev/null || true)"; }
# shellcheck source=tests/support/tmux_pane.sh
. "$(dirname "$(readlink -f "$0")")/../support/tmux_pane.sh"

title() { tm display -p -t t '#{pane_title}'; }
wait_title() {
    local want="$1" i
    for ((i = 0; i < 200; i++)); do
        [ "$(title)" = "$want" ] && return 0
        sleep 0.05
    done
    fail "title is not \"$want\""
}
wait_status() {
    local i
    for ((i = 0; i < 200; i++)); do
        [ -s "$work/status" ] && return 0
        sleep 0.05
    done
    fail "the program did not end"
}

mkdir "$work/cwd"
ini="$work/cwd/ZENTROVA.INI"
"$binary" new -f "$ini" >/dev/null
# The shell sets a title of its own first, as shells and terminals do.
start() {
    rm -f "$work/status"
    tm kill-server >/dev/null 2>&1 || true
    tm new-session -d -s t -x 80 -y 25 -c "$work/cwd" \
        "printf '\\033]2;vorher\\007'; env LANG=C.UTF-8 LC_ALL=C.UTF-8 $(printf '%q' "$binary"); echo \$? > $(printf '%q' "$work/status")"
    wait_for "Alt-X Beenden mit Speichern"
}

start
wait_title "ZUX - $ini"
tm send-keys -t t F3
wait_for "Option suchen"
tm send-keys -t t -l cmos-setup
wait_for "CMOS-Setup"
tm send-keys -t t Enter
# Each key once the dialog it is meant for is in front: a key sent early
# lands in the search's input line or in the dialog beneath.
wait_gone "Option suchen"
wait_for "CMOS-Register"
tm send-keys -t t Space Enter
wait_gone "CMOS-Register"
tm send-keys -t t Escape
wait_gone "Menüauswahl"
wait_title "ZUX - $ini *"
tm send-keys -t t C-s
wait_title "ZUX - $ini"
grep -qa 'CMOS-Setup.....=Nein' "$ini" || fail "Ctrl+S did not write the change"
tm send-keys -t t M-x
wait_status
[ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
wait_title "vorher"

# Ended by a signal: the title is put back all the same.
start
wait_title "ZUX - $ini"
pid="$(pgrep -P "$(tm display -p -t t '#{pane_pid}')" -x "$(basename "$binary")" || true)"
[ -n "$pid" ] || fail "no editor process"
kill -TERM "$pid"
wait_status
wait_title "vorher"
echo "tmux title test passed"
