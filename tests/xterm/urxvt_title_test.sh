#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# rxvt-unicode under Xvfb has no title stack and tells nobody its title:
# the title it had before the program is still there after Alt+X.
#   urxvt_title_test.sh ZUX
set -euo pipefail
zux=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xterm/x_session.sh
. "$here/x_session.sh"

mkdir "$work/u"
(cd "$work/u" && "$zux" new >/dev/null)
start_terminal C.UTF-8 urxvt -geometry 80x25+0+0 -title "Titel vorher" -e sh "$(run_script u)"
wait_for "sent u 'Beenden mit Speichern'" 100 || fail "the program did not start"
xdotool key alt+x
wait_for "[ -s '$work/u.rc' ]" 100 || fail "still running after Alt+X"
[[ $(cat "$work/u.rc") == 0 ]] || fail "exit code $(cat "$work/u.rc")"
title=$(xdotool getwindowname "$window")
[[ $title == "Titel vorher" ]] || fail "title after leaving: \"$title\""
