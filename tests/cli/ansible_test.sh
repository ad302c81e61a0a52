#!/usr/bin/env bash
# Runs the playbook of deploy/ansible with ansible-core against localhost
# twice on a copy of the default file: the first run reports a change and
# writes the expected bytes, the second reports none and leaves the file.
set -euo pipefail
zux=$1 playbook=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work ANSIBLE_LOCAL_TEMP=$work/tmp ANSIBLE_REMOTE_TEMP=$work/tmp
export ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0 ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3

"$zux" new -f "$work/ZENTROVA.INI"
# What the file must hold afterwards, made from the default file's CP437
# bytes without zux: the three lines replaced, nothing else.
LC_ALL=C sed -e 's/^Mainboard......=Ja\r$/Mainboard......=Nein\r/' \
    -e 's/^Diagnose COMX..=XXXX\r$/Diagnose COMX..=03F8\r/' \
    -e "s/^Monitor $(printf '\x81')ber VESA-DDC ermitteln=Ja\r\$/Monitor $(printf '\x81')ber VESA-DDC ermitteln=Nein\r/" \
    "$work/ZENTROVA.INI" >"$work/expected"
cmp -s "$work/ZENTROVA.INI" "$work/expected" && { echo "FAIL: expected bytes equal the default" >&2; exit 1; }

settings='{"zux_settings": {"Mainboard": "Nein", "Diagnose COMX": "3f8", "monitor über vesa-ddc ermitteln": "nein"}}'
run() {
    ansible-playbook -i localhost, -c local "$playbook" \
        -e "zux_binary=$zux" -e "zux_ini=$work/ZENTROVA.INI" -e "$settings" >"$work/log" 2>&1 ||
        { cat "$work/log" >&2; echo "FAIL: playbook failed" >&2; exit 1; }
    grep -oE 'localhost *: ok=[0-9]+ +changed=[0-9]+' "$work/log" | grep -oE 'changed=[0-9]+'
}

first=$(run)
[[ $first == changed=1 ]] || { cat "$work/log" >&2; echo "FAIL: first run $first" >&2; exit 1; }
cmp "$work/ZENTROVA.INI" "$work/expected" || { echo "FAIL: bytes after the first run" >&2; exit 1; }
touch -d '2001-01-01 00:00:00' "$work/ZENTROVA.INI"
before=$(stat -c %Y:%i "$work/ZENTROVA.INI")

second=$(run)
[[ $second == changed=0 ]] || { cat "$work/log" >&2; echo "FAIL: second run $second" >&2; exit 1; }
cmp "$work/ZENTROVA.INI" "$work/expected" || { echo "FAIL: bytes after the second run" >&2; exit 1; }
[[ $(stat -c %Y:%i "$work/ZENTROVA.INI") == "$before" ]] || { echo "FAIL: file rewritten" >&2; exit 1; }

# Check mode shows a change it would make and writes nothing.
settings='{"zux_settings": {"Mainboard": "Ja"}}'
check=$(ansible-playbook -i localhost, -c local --check "$playbook" -e "zux_binary=$zux" \
    -e "zux_ini=$work/ZENTROVA.INI" -e "$settings" 2>&1)
grep -qE 'changed=1' <<<"$check" || { echo "$check" >&2; echo "FAIL: check mode" >&2; exit 1; }
cmp "$work/ZENTROVA.INI" "$work/expected" || { echo "FAIL: check mode wrote" >&2; exit 1; }
echo "ansible playbook: $first, then $second"
