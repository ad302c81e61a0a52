#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The collection and the playbook of deploy/ansible with ansible-core, on 20
# PCs that are all this machine, each with its own file and other starting
# values: the documentation renders, the playbook parses, a first run changes
# every PC, a second none (bytes, time stamp and inode kept), --check --diff
# shows and writes nothing, a refused value fails its PC alone with zux's
# message, a reference PC's file is copied to all, the facts module
# reads them back, and zux's exit codes are taken right.
#   ansible_test.sh ZUX DEPLOY_ANSIBLE_DIR QUERY_PLAYBOOK
set -euo pipefail
zux=$1 deploy=$2 query=$3
playbook=$deploy/zux-settings.yml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/cli/ansible_fleet.sh
. "$(dirname "${BASH_SOURCE[0]}")/ansible_fleet.sh"
export ANSIBLE_COLLECTIONS_PATH=$deploy/collections
started=$SECONDS
count=20
forks=${ZUX_JOBS:-5}
fail() { echo "FAIL: $*" >&2; exit 1; }

# The documentation as ansible-doc reads it: every option, the examples and
# the return values.
for module in settings settings_facts; do
    ansible-doc "zentrova.zux.$module" >"$work/doc.txt" 2>&1 || { cat "$work/doc.txt" >&2; fail "ansible-doc $module"; }
    grep -q "^> ZENTROVA.ZUX.${module^^} " "$work/doc.txt" || fail "ansible-doc $module: no title"
    ansible-doc --json "zentrova.zux.$module" | python3 -c '
import json, sys, yaml
module = sys.argv[1]
doc = json.load(sys.stdin)["zentrova.zux." + module]
want = {"settings": {"path", "settings", "settings_file", "executable"},
        "settings_facts": {"path", "executable"}}[module]
assert set(doc["doc"]["options"]) == want, doc["doc"]["options"].keys()
assert doc["doc"]["attributes"]["check_mode"]["support"] == "full"
examples = yaml.safe_load(doc["examples"])
assert examples and all(isinstance(task, dict) for task in examples)
assert doc["return"], "no RETURN"
' "$module" || fail "ansible-doc --json $module"
done
ansible-playbook --syntax-check -i localhost, "$playbook" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; fail "syntax check"; }

run() {
    # run LOG ARGS...: the playbook on the fleet; its exit code is the caller's.
    local log=$1
    shift
    ansible-playbook -i "$work/hosts.yml" -f "$forks" "$playbook" "$@" >"$log" 2>&1
}
expect_recap() {
    # expect_recap LOG CHANGED FAILED: every PC's recap, the failed ones apart.
    local log=$1 changed=$2 failed=$3 got
    got=$(tally "$log")
    [[ $got == "$count changed=$changed failed=$failed" ]] || { cat "$log" >&2; fail "recap: $got"; }
}
tally() {
    # How many PCs ended how: "18 changed=1 failed=0" a line.
    recap "$1" | cut -d' ' -f2- | sort | uniq -c | awk '{print $1, $2, $3}'
}
stamp() {
    # Bytes, time stamp to the nanosecond and inode of every file.
    local host
    for host in $(fleet_hosts $count); do
        printf '%s %s\n' "$(stat -c '%i %y' "$work/$host/ZENTROVA.INI")" \
            "$(md5sum <"$work/$host/ZENTROVA.INI")"
    done
}

make_fleet "$zux" $count </dev/null
# The values YAML types as a user writes them: "no" is a boolean.
cat >"$work/settings.yml" <<'EOF'
zux_settings:
  Mainboard: no
  Diagnose COMX: "3f8"
  monitor über vesa-ddc ermitteln: Nein
EOF
# What each file must hold afterwards, made from its CP437 bytes without zux.
for host in $(fleet_hosts $count); do
    LC_ALL=C sed -e 's/^Mainboard......=\(Ja\|Nein\)\r$/Mainboard......=Nein\r/' \
        -e 's/^Diagnose COMX..=0[0-9A-F]*\r$/Diagnose COMX..=03F8\r/' \
        -e "s/^Monitor $(printf '\x81')ber VESA-DDC ermitteln=Ja\r\$/Monitor $(printf '\x81')ber VESA-DDC ermitteln=Nein\r/" \
        "$work/$host/ZENTROVA.INI" >"$work/$host/expected"
done

run "$work/first" -e "@$work/settings.yml" || { cat "$work/first" >&2; fail "first run"; }
expect_recap "$work/first" 1 0
for host in $(fleet_hosts $count); do
    cmp "$work/$host/ZENTROVA.INI" "$work/$host/expected" || fail "$host: bytes after the first run"
    touch -d '2001-01-01 00:00:00.123456789' "$work/$host/ZENTROVA.INI"
done
before=$(stamp)

run "$work/second" -e "@$work/settings.yml" || { cat "$work/second" >&2; fail "second run"; }
expect_recap "$work/second" 0 0
[[ $(stamp) == "$before" ]] || fail "the second run touched a file"

# Check mode with the diff: what would change, per PC, and nothing written.
run "$work/check" --check --diff -e '{"zux_settings": {"Mainboard": true}}' ||
    { cat "$work/check" >&2; fail "check run"; }
expect_recap "$work/check" 1 0
[[ $(grep -c '^-Mainboard=Nein$' "$work/check") == "$count" &&
    $(grep -c '^+Mainboard=Ja$' "$work/check") == "$count" ]] || { cat "$work/check" >&2; fail "diff"; }
[[ $(stamp) == "$before" ]] || fail "check mode wrote"

# A refused value and a value YAML has made a number fail their PC alone, with
# zux's message naming the key; the others go on.
mkdir -p "$work/group_vars"
printf 'zux_settings:\n  Frequenzmessung: yes\n' >"$work/group_vars/all.yml"
write_inventory "$zux" $count <<'EOF'
pc07: zux_settings: {Frequenzmessung: yes, Diagnose COMX: "12345"}
pc08: zux_settings: {Frequenzmessung: yes, Diagnose COMX: 0x3f8}
EOF
refused_before=$(md5sum "$work"/pc0[78]/ZENTROVA.INI)
if run "$work/refused"; then
    fail "a refused value passed"
fi
got=$(tally "$work/refused")
[[ $got == $'2 changed=0 failed=1\n18 changed=1 failed=0' ]] || { cat "$work/refused" >&2; fail "refused: $got"; }
[[ $(recap "$work/refused" | grep failed=1 | cut -d' ' -f1 | tr '\n' ' ') == "pc07 pc08 " ]] ||
    fail "the wrong PCs failed"
grep -q '^fatal: \[pc07\]: FAILED! => .*"msg": "zux set: Standardeingabe: Diagnose COMX: „12345“ abgelehnt: Format: bis zu 4 Hex-Stellen' "$work/refused" ||
    { cat "$work/refused" >&2; fail "pc07: no message of zux"; }
grep -q '^fatal: \[pc08\]: FAILED! => .*"msg": "zux set: Standardeingabe: Diagnose COMX: 1016 (eine Zahl) abgelehnt' "$work/refused" ||
    { cat "$work/refused" >&2; fail "pc08: the number passed"; }
[[ $(md5sum "$work"/pc0[78]/ZENTROVA.INI) == "$refused_before" ]] || fail "a refused PC's file changed"
rm -r "$work/group_vars"
write_inventory "$zux" $count </dev/null

# Every PC made like the reference PC from its ZENTROVA.INI: the same bytes.
"$zux" new -f "$work/reference.ini"
"$zux" set -f "$work/reference.ini" "Höchster Bildschirmmodus=3" "Diagnose LPTX=378" \
    "Dump angepasst=C000,0000-1000" 'DATEINAME1=C:\ZENTROVA\BERICHT.TXT' Frequenzmessung=Ja >/dev/null
run "$work/copy" -e "zux_settings_file=$work/reference.ini" || { cat "$work/copy" >&2; fail "copy run"; }
expect_recap "$work/copy" 1 0
for host in $(fleet_hosts $count); do
    cmp "$work/$host/ZENTROVA.INI" "$work/reference.ini" || fail "$host: not like the reference"
done
# The same values as zux show prints them change nothing any more.
"$zux" show -f "$work/reference.ini" >"$work/reference.txt"
copied=$(stamp)
run "$work/again" -e "zux_settings_file=$work/reference.txt" || { cat "$work/again" >&2; fail "copy again"; }
expect_recap "$work/again" 0 0
[[ $(stamp) == "$copied" ]] || fail "copying the same values wrote"

# The facts module reads every value back.
ansible-playbook -i "$work/hosts.yml" -f "$forks" "$query" -e expected_lpt=0378 >"$work/query" 2>&1 ||
    { cat "$work/query" >&2; fail "query"; }
expect_recap "$work/query" 0 0

# zux's exit codes as the module takes them, from stand-ins: 3 is a saved
# file whose changes could not be printed (changed, with zux's word), 1 a
# failure with its message, and 0 without JSON no success.
fake() {
    printf '#!/bin/sh\ncat >/dev/null\nprintf "%%s" "%s"\nprintf "%%s\\n" "%s" >&2\nexit %s\n' \
        "$2" "$3" "$4" >"$work/$1"
    chmod +x "$work/$1"
}
fake saved '' 'zux set: gespeichert, aber die Ausgabe kann nicht geschrieben werden' 3
fake locked '' 'zux set: ZENTROVA.INI: gesperrt' 1
fake garbage 'Mainboard: Ja -> Nein' '' 0
adhoc() {
    ansible pc01 -i "$work/hosts.yml" -o -m zentrova.zux.settings \
        -a "path=$work/pc01/ZENTROVA.INI executable=$work/$1 settings={'Mainboard':'Nein'}" 2>&1 || true
}
out=$(adhoc saved)
[[ $out == 'pc01 | CHANGED => '*'"changed": true'* && $out == *'gespeichert, aber die Ausgabe'* ]] ||
    fail "exit 3 is a change: $out"
out=$(adhoc locked)
[[ $out == 'pc01 | FAILED! => '*'"msg": "zux set: ZENTROVA.INI: gesperrt"'* ]] || fail "exit 1: $out"
out=$(adhoc garbage)
[[ $out == 'pc01 | FAILED! => '*'zux printed no JSON'* ]] || fail "no JSON: $out"

echo "ansible: $count PCs, forks $forks, 8 playbook runs and 3 module calls in $((SECONDS - started)) s"
