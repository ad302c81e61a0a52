# SPDX-License-Identifier: MIT
# Sourced by the tests that drive a program in a real tmux: a scratch
# folder, a private server socket with the configuration they share, and
# helpers that poll the pane. The test sets pane (its session's name)
# before it sources this, and may define show_more to add to what a
# failure prints.
work="$(mktemp -d)"
socket="zux-e2e-$$-$RANDOM"
tm() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() {
    tm kill-server >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if declare -F show_more >/dev/null; then
        show_more >&2 || true
    fi
    echo "--- screen:" >&2
    tm capture-pane -p -t "$pane" >&2 || true
    exit 1
}

# The pane stays after the program ends, so what it left on the screen can be read.
cat >"$work/tmux.conf" <<'CONF'
set -g remain-on-exit on
set -g default-terminal tmux-256color
set -g status off
set -g escape-time 0
CONF

# Polls the pane until it shows the text; the program paints asynchronously.
wait_for() {
    local text="$1" i
    for ((i = 0; i < 200; i++)); do
        if tm capture-pane -p -t "$pane" | grep -qF -- "$text"; then
            return 0
        fi
        sleep 0.05
    done
    fail "\"$text\" did not appear"
}

wait_gone() {
    local text="$1" i
    for ((i = 0; i < 200; i++)); do
        if ! tm capture-pane -p -t "$pane" | grep -qF -- "$text"; then
            return 0
        fi
        sleep 0.05
    done
    fail "\"$text\" did not go away"
}
