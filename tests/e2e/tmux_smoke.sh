#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program inside a real tmux at 80x25 on a private server socket,
# drives it with send-keys and reads it back with capture-pane.
#   tmux_smoke.sh demo|zux BINARY
set -euo pipefail

mode="$1"
binary="$(readlink -f "$2")"
pane=smoke
# shellcheck source=tests/support/tmux_pane.sh
. "$(dirname "$(readlink -f "$0")")/../support/tmux_pane.sh"

# A shell around the program writes its exit status to a file: the status
# tmux keeps for a dead pane is not always there for a sanitizer build,
# whose tracer thread can leave tmux without the child's reaping.
wait_dead() {
    local i
    for ((i = 0; i < 200; i++)); do
        if [ -s "$work/status" ]; then
            return 0
        fi
        sleep 0.05
    done
    fail "the program did not end"
}

mkdir "$work/cwd"
tm new-session -d -s smoke -x 80 -y 25 -c "$work/cwd" \
    "env LANG=C.UTF-8 LC_ALL=C.UTF-8 $(printf '%q' "$binary"); echo \$? > $(printf '%q' "$work/status")"

case "$mode" in
    demo)
        wait_for "Alt-X"
        # The demo opens its dialog on top of the desktop: some frame is drawn.
        wait_for "═"
        ;;
    zux)
        wait_for "Optionen"
        wait_for "Über"
        wait_for "Alt-X Beenden mit Speichern"
        ;;
    *)
        fail "unknown mode $mode"
        ;;
esac

# Colours reach the terminal: the captured pane carries SGR colour codes.
if ! tm capture-pane -p -e -t smoke | grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38;5;[0-9]+|48;5;[0-9]+)[;m]'; then
    fail "no colours in the captured pane"
fi
rows="$(tm capture-pane -p -t smoke | wc -l)"
[ "$rows" -eq 25 ] || fail "pane has $rows rows, not 25"

case "$mode" in
    demo)
        # Keys through a real terminal multiplexer: Space on the focused
        # check box, the menu opened with F10 and closed with a lone Esc.
        wait_for "[X] Grafik"
        tm send-keys -t smoke Space
        wait_for "[ ] Grafik"
        tm send-keys -t smoke F10
        wait_for "Dialog modal..."
        tm send-keys -t smoke Escape
        wait_gone "Dialog modal..."
        tm send-keys -t smoke M-x
        ;;
    zux)
        tm send-keys -t smoke M-F4
        wait_for "Bestätigung"
        wait_for "Beenden ohne Änderungen"
        tm send-keys -t smoke j
        ;;
esac
wait_dead
status="$(cat "$work/status")"
[ "$status" = 0 ] || fail "exit status $status"
if [ "$mode" = zux ] && [ -e "$work/cwd/ZENTROVA.INI" ]; then
    fail "leaving without saving wrote ZENTROVA.INI"
fi
# Leaving the alternate screen brings back the (empty) shell screen.
if tm capture-pane -p -t smoke | grep -qF "Alt-X"; then
    fail "the program's screen is still shown after it ended"
fi
echo "tmux $mode smoke test passed"
