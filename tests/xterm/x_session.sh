# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests that run the program in a real terminal under Xvfb:
# a scratch directory, an X server of its own, terminals started with
# Debian's resources and nothing else, keys and clicks through xdotool.
#   zux=...; . x_session.sh
# Sets: work (the scratch directory, removed at the end), DISPLAY; after
# start_xterm/start_urxvt: window, width, height.
work=$(mktemp -d)
pids=()
cleanup() {
    local i pid
    # A program still running when the test ends: script(1) keeps its
    # terminal open when the terminal goes, so it is ended here.
    for pid in "$work"/*.pid; do
        [ -s "$pid" ] && kill "$(cat "$pid")" 2>/dev/null || true
    done
    # The terminals before the X server, which they would otherwise lose.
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
# -noreset: when its last client goes (the first terminal) an X server resets,
# and a connection made meanwhile (the next xdotool) is refused.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for '[ -s "$work/display" ]' 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# Runs a terminal with Debian's resources and nothing else: no resource
# database on the display, no user files (HOME is the test's directory).
# The window gets the focus (there is no window manager to give it).
start_terminal() { # locale command...
    local locale=$1
    shift
    env -u XENVIRONMENT -u XAPPLRESDIR -u XUSERFILESEARCHPATH HOME="$work" \
        LANG="$locale" LC_ALL="$locale" "$@" &
    pids+=($!)
    window=$(xdotool search --sync --onlyvisible --pid "$!" | head -n 1)
    xdotool windowfocus --sync "$window"
    read -r width height < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w, h}')
}
start_xterm() { # locale script [xterm options...]
    local locale=$1 script=$2
    shift 2
    start_terminal "$locale" xterm -geometry 80x25+0+0 "$@" -e sh "$script"
}
# The pixel in the middle of a cell (0-based), inside the 2-pixel border.
click_cell() { # col row
    local cw=$(((width - 4) / 80)) ch=$(((height - 4) / 25))
    xdotool mousemove --window "$window" $((2 + $1 * cw + cw / 2)) $((2 + $2 * ch + ch / 2)) click 1
}
# The program runs under script(1), which keeps what it sends: a test waits
# for texts there before the next key.
sent() { # run text
    grep -qF "$2" "$work/$1.typescript" 2>/dev/null
}
# The shell script a terminal runs: the program under script(1) in the
# directory of the run, its pid and exit code kept; then the terminal
# stays until the test ends.
run_script() { # run [environment assignments...]
    local run=$1
    shift
    cat >"$work/$run.sh" <<SCRIPT
cd "$work/$run"
clear
script -q -f -e -c "echo \\\$\\\$ >'$work/$run.pid'; exec env $* '$zux'" "$work/$run.typescript"
echo \$? >"$work/$run.rc"
sleep 60
SCRIPT
    echo "$work/$run.sh"
}
