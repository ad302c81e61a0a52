#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion as a user meets it: an interactive bash with Debian's
# bash-completion, driven through tmux, keys typed (Tab among them) and the
# screen read. Completed names must reach zux as one argument each and run
# nothing; keys are found after a quoted or escaped -f name and in the C
# locale; values are offered after "KEY=".
#   completion_test.sh ZUX COMPLETION
set -uo pipefail
zux=$1 completion=$2
bash_completion=/usr/share/bash-completion/bash_completion
if [[ ! -r $bash_completion ]]; then
    echo "SKIP: bash-completion is not installed (apt-get install bash-completion)"
    exit 77
fi
fail=0
problem() { echo "FAIL: $*" >&2; fail=1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zux-completion-XXXXXX")
socket=''
trap '[[ -n $socket ]] && tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT

# home: ZENTROVA.INI; other: no ZENTROVA.INI, but "a b.ini" (Mainboard Nein), so that keys
# there come from the -f file alone; planted: a name that runs a command if
# it ever reaches a shell unquoted.
mkdir -p "$work/home" "$work/other" "$work/planted"
(cd "$work/home" && "$zux" new) || exit 1
cp "$work/home/ZENTROVA.INI" "$work/other/a b.ini"
# A file named like a key, for the files after a redirection.
touch "$work/other/Mainboard.txt"
"$zux" set -f "$work/other/a b.ini" Mainboard=Nein >/dev/null || exit 1
rm -f "$work/other/a b.bak"
# A whole file, so that check has nothing to report on it.
cp "$work/other/a b.ini" "$work/planted/ZENTROVA \$(touch PWNED).INI"

cat >"$work/rc" <<EOF
PS1='\$ '
PROMPT_COMMAND='echo "[rc=\$?]"'
unset HISTFILE
PATH=$(dirname "$zux"):/usr/bin:/bin
bind 'set bell-style none'
. $bash_completion
. $completion
cd "$work/home"
EOF

session=0
start_bash() {
    # A new interactive bash in the locale given, ready at its prompt.
    [[ -n $socket ]] && tmux -L "$socket" kill-server 2>/dev/null
    session=$((session + 1))
    socket="zux-completion-$$-$session"
    tmux -L "$socket" new-session -d -x 200 -y 50 -s "s$session" \
        env -i HOME="$work" TERM=xterm LANG="$1" LC_ALL="$1" bash --noprofile --rcfile "$work/rc" -i
    wait_for '^\[rc=0\]' 1 || { problem "bash did not start in $1"; return 1; }
}
screen() { tmux -L "$socket" capture-pane -p -J -S -200 -t "s$session" 2>/dev/null; }
wait_for() {
    # Until the screen has COUNT lines matching PATTERN (about 5 s at most).
    local pattern=$1 count=$2 i
    for ((i = 0; i < 250; i++)); do
        (($(screen | grep -cE -- "$pattern") >= count)) && return 0
        tmux -L "$socket" has-session 2>/dev/null || return 1
        sleep 0.02
    done
    return 1
}
steps=1
# Types the pieces: "<Tab>" presses Tab (and waits for the completion to
# show), "<Enter>" runs the line and waits for its prompt; anything else is
# typed as it stands.
type_keys() {
    local piece before
    for piece in "$@"; do
        case $piece in
            "<Tab>")
                before=$(screen)
                tmux -L "$socket" send-keys -t "s$session" Tab
                for ((i = 0; i < 100; i++)); do
                    [[ $(screen) != "$before" ]] && break
                    sleep 0.02
                done
                sleep 0.1
                ;;
            "<Enter>")
                tmux -L "$socket" send-keys -t "s$session" Enter
                steps=$((steps + 1))
                wait_for '^\[rc=[0-9]+\]' "$steps" || problem "no prompt after: $(screen | tail -3)"
                ;;
            *) tmux -L "$socket" send-keys -t "s$session" -l -- "$piece" ;;
        esac
    done
}
# The output of the last command run: the lines between its command line and
# its "[rc=N]", then the rc line.
last_output() {
    screen | awk '{ line[NR] = $0 } /^\[rc=/ { last = NR }
        END { for (i = last - 1; i > 0 && line[i] !~ /^\$ /; i--) {}
              for (i++; i <= last; i++) print line[i] }'
}
expect_output() {
    local want=$1 got
    got=$(last_output)
    grep -qxF -- "$want" <<<"$got" || problem "$2: wanted a line '$want', got: ${got//$'\n'/ | }"
}

for lang in C.UTF-8 C; do
    start_bash "$lang" || continue
    steps=1

    # A name with blanks stays one argument.
    type_keys "cd ../other" "<Enter>" "zux check -f a" "<Tab>" "<Enter>"
    expect_output "[rc=0]" "$lang: zux check -f a<Tab>"
    grep -qF 'zux check -f a\ b.ini' <<<"$(screen)" || problem "$lang: 'a b.ini' not completed quoted"

    # Keys after a quoted, an escaped and an attached -f name: the
    # directory has no ZENTROVA.INI, so they come from that file.
    type_keys "zux get -f 'a b.ini' Mainb" "<Tab>" "<Enter>"
    expect_output "Nein" "$lang: keys after -f 'a b.ini'"
    type_keys 'zux get -f a\ b.ini Mainb' "<Tab>" "<Enter>"
    expect_output "Nein" "$lang: keys after -f a\\ b.ini"
    type_keys "zux get --file=\"a b.ini\" Mainb" "<Tab>" "<Enter>"
    expect_output "Nein" "$lang: keys after --file=\"a b.ini\""
    # Files after a redirection, bare or attached, and after "--file=";
    # keys after the words a redirection takes, which name no key.
    type_keys "zux get -f 'a b.ini' Mainboard > Mainb" "<Tab>"
    grep -qF "Mainboard > Mainboard.txt" <<<"$(screen)" || problem "$lang: no file after >: $(screen | tail -1)"
    tmux -L "$socket" send-keys -t "s$session" C-u
    type_keys "zux get -f 'a b.ini' Mainboard 2>Mainb" "<Tab>"
    grep -qF "Mainboard 2>Mainboard.txt" <<<"$(screen)" || problem "$lang: no file after 2>: $(screen | tail -1)"
    tmux -L "$socket" send-keys -t "s$session" C-u
    type_keys "zux get -f 'a b.ini' Mainboard 2> Mainb" "<Tab>"
    grep -qF "Mainboard 2> Mainboard.txt" <<<"$(screen)" || problem "$lang: no file after 2> : $(screen | tail -1)"
    tmux -L "$socket" send-keys -t "s$session" C-u
    type_keys "zux get 2>/dev/null -f 'a b.ini' Mainb" "<Tab>" "<Enter>"
    expect_output "Nein" "$lang: keys after a redirection"
    type_keys "zux get --file=a" "<Tab>" "Mainb" "<Tab>" "<Enter>"
    grep -qF 'zux get --file=a\ b.ini Mainboard' <<<"$(screen)" || problem "$lang: no file after --file=a"
    expect_output "Nein" "$lang: keys after --file=a<Tab>"
    # "-f -" reads standard input, which completing a key must not.
    type_keys "zux get -f - Mainb" "<Tab>"
    tmux -L "$socket" send-keys -t "s$session" C-u
    type_keys "echo still here" "<Enter>"
    expect_output "still here" "$lang: completing after -f - hangs"
    # Keys with an umlaut, in this locale; typed with one where readline
    # takes it (in the C locale it reads the bytes as Meta keys).
    type_keys "zux get -f 'a b.ini' Monitor" "<Tab>" "<Enter>"
    expect_output "Ja" "$lang: the key Monitor über VESA-DDC ermitteln"
    if [[ $lang != C ]]; then
        type_keys "zux get -f 'a b.ini' Höch" "<Tab>" "<Enter>"
        expect_output "1" "$lang: the key Höchster Bildschirmmodus"
        type_keys "zux get -f 'a b.ini' monitor\\ ü" "<Tab>" "<Enter>"
        expect_output "Ja" "$lang: the key Monitor über VESA-DDC ermitteln, typed"
    fi

    # Values after KEY=: the yes/no pair and the screen modes.
    type_keys "zux set -n -f 'a b.ini' Mainboard=" "<Tab>" "<Tab>"
    grep -qE '^Ja +Nein *$' <<<"$(screen)" || problem "$lang: Ja/Nein not offered: $(screen | tail -4)"
    type_keys "J" "<Tab>" "<Enter>"
    expect_output "Mainboard: Nein -> Ja" "$lang: Mainboard=J<Tab>"
    type_keys "zux set -n -f 'a b.ini' mainb" "<Tab>" "j" "<Tab>" "<Enter>"
    expect_output "Mainboard: Nein -> Ja" "$lang: mainb<Tab>j<Tab>"
    if [[ $lang != C ]]; then
        type_keys "zux set -n -f 'a b.ini' Höchster\\ Bildschirmmodus=" "<Tab>" "<Tab>"
        grep -qE '^1 +2 +3 *$' <<<"$(screen)" || problem "$lang: screen modes not offered: $(screen | tail -4)"
        type_keys "3" "<Enter>"
        expect_output "Höchster Bildschirmmodus: 1 -> 3" "$lang: Höchster Bildschirmmodus=3"
    fi

    # A planted name is completed quoted and runs nothing, neither when
    # completed nor when the line runs, nor when its keys are looked up.
    type_keys "cd ../planted" "<Enter>" "zux check -f ZEN" "<Tab>" "<Enter>"
    expect_output "[rc=0]" "$lang: the planted name as one argument"
    type_keys "zux get -f ZEN" "<Tab>" "Mainb" "<Tab>" "<Enter>"
    expect_output "Nein" "$lang: keys of the planted file"
    type_keys "zux ZEN" "<Tab>"
    grep -qF 'zux ZENTROVA\ \$\(touch\ PWNED\).INI' <<<"$(screen)" ||
        problem "$lang: the editor's file not completed quoted: $(screen | tail -2)"
    tmux -L "$socket" send-keys -t "s$session" C-u
    if [[ -n $(find "$work" -name PWNED) ]]; then
        problem "$lang: the planted name ran a command"
        find "$work" -name PWNED -delete
    fi
    grep -qi "\.bak" <<<"$(ls "$work/other")" && problem "$lang: set -n wrote a backup"
done
if ((fail)); then
    echo "--- last screen:" >&2
    screen >&2
fi
exit $fail
