#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Inside tmux with TMUX gone and TERM=xterm-256color (ssh or sudo from a
# tmux pane, env -i), as tmux shows it: the desktop whole, every row of its
# pattern full, and a dialog's frame unbroken. tmux repeats only ASCII.
#   tmux_says_xterm_test.sh ZUX_BINARY
set -euo pipefail
binary="$(readlink -f "$1")"
pane=t
# shellcheck source=tests/support/tmux_pane.sh
. "$(dirname "$(readlink -f "$0")")/../support/tmux_pane.sh"

mkdir "$work/cwd"
"$binary" new -f "$work/cwd/ZENTROVA.INI" >/dev/null
tm new-session -d -s t -x 80 -y 25 -c "$work/cwd" \
    "env -u TMUX TERM=xterm-256color LANG=C.UTF-8 '$binary'"
wait_for "Alt-X Beenden"

screen() { tm capture-pane -p -t t; }
# Rows 1 to 23 of the desktop: the pattern, 80 cells each.
desktop=$(screen | sed -n '2,24p')
[ "$(grep -c '^░\{80\}$' <<<"$desktop")" = 23 ] || fail "the desktop is not whole"

tm send-keys -t t M-o
wait_for "Beenden mit Speichern"
tm send-keys -t t a
wait_for "Analyseauswahl"
sleep 0.2
python3 - "$(screen)" <<'PY' || fail "the dialog's frame is broken"
import sys
rows = sys.argv[1].split("\n")
top = next(i for i, r in enumerate(rows) if "╔" in r)
bottom = next(i for i, r in enumerate(rows) if "╚" in r)
left, right = rows[top].index("╔"), rows[top].index("╗")
ok = rows[bottom].index("╚") == left and rows[bottom].index("╝") == right
ok = ok and all(len(r) == 80 for r in rows[1:24])
ok = ok and all(r[left] == "║" and r[right] == "║" for r in rows[top + 1:bottom])
ok = ok and all(r[:left] == "░" * left and r[right + 1:].startswith("░")
                for r in rows[top + 1:bottom])
sys.exit(0 if ok else 1)
PY
