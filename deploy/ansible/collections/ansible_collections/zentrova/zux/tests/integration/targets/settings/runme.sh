#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The playbook shipped beside the collection (zux-settings.yml) and the
# modules on 20 PCs that are all this machine, each with its own file and
# other starting values: a first run changes every PC, a second none (bytes,
# time stamp and inode kept), --check --diff shows and writes nothing, a
# refused value fails its PC alone with zux's message naming where the value
# came from, backups keep every earlier file, a file mode is a change once, a
# reference file on the controller is carried to all, the facts module reads
# them back, and as a user who cannot write the files check mode fails on
# every PC as the real run does.
# Run by ansible-test integration, which passes on only PATH and HOME: zux
# is the one in the PATH, and the playbook the one beside the collections
# folder in ANSIBLE_COLLECTIONS_PATH.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
zux=$(command -v zux) || { echo "FAIL: no zux in the PATH" >&2; exit 1; }
collections=$(readlink -f "${ANSIBLE_COLLECTIONS_PATH%%:*}")
playbook=$collections/../zux-settings.yml
[[ -f $playbook ]] || { echo "FAIL: no zux-settings.yml beside $collections" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=fleet.sh
. "$here/fleet.sh"
export ANSIBLE_COLLECTIONS_PATH=$collections
started=$SECONDS
count=20
forks=5
fail() { echo "FAIL: $*" >&2; exit 1; }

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
    # Bytes, mode, time stamp to the nanosecond and inode of every file.
    local host
    for host in $(fleet_hosts $count); do
        printf '%s %s\n' "$(stat -c '%i %a %y' "$work/$host/ZENTROVA.INI")" \
            "$(md5sum <"$work/$host/ZENTROVA.INI")"
    done
}
backups() { find "$work/$1" -maxdepth 1 -name 'ZENTROVA.INI.*~' | sort; }

make_fleet "$zux" $count </dev/null
# The values YAML types as a user writes them: "no" is a boolean.
cat >"$work/settings.yml" <<'EOF'
zux_settings:
  Mainboard: no
  Diagnose COMX: "3f8"
  monitor über vesa-ddc ermitteln: Nein
zux_backup: true
EOF
# What each file must hold afterwards, made from its CP437 bytes without zux.
for host in $(fleet_hosts $count); do
    cp "$work/$host/ZENTROVA.INI" "$work/$host/original"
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

# Nothing to change: no write and no backup.
run "$work/second" -e "@$work/settings.yml" || { cat "$work/second" >&2; fail "second run"; }
expect_recap "$work/second" 0 0
[[ $(stamp) == "$before" ]] || fail "the second run touched a file"

# Check mode with the diff: what would change, per PC, and nothing written.
run "$work/check" --check --diff -e '{"zux_settings": {"Mainboard": true}, "zux_mode": "0640"}' ||
    { cat "$work/check" >&2; fail "check run"; }
expect_recap "$work/check" 1 0
[[ $(grep -c '^-Mainboard=Nein$' "$work/check") == "$count" &&
    $(grep -c '^+Mainboard=Ja$' "$work/check") == "$count" &&
    $(grep -c '^+    "mode": "0640"$' "$work/check") == "$count" ]] || { cat "$work/check" >&2; fail "diff"; }
[[ $(stamp) == "$before" ]] || fail "check mode wrote"

# A second change with backup: both earlier files are kept, the original and
# the one of the first run, beside each PC's file.
run "$work/third" -e '{"zux_settings": {"Mainboard": true}, "zux_backup": true}' ||
    { cat "$work/third" >&2; fail "third run"; }
expect_recap "$work/third" 1 0
for host in $(fleet_hosts $count); do
    mapfile -t kept < <(backups "$host")
    [[ ${#kept[@]} == 2 ]] || fail "$host: backups ${kept[*]}"
    # The names sort by process id first: which is which is told by the bytes.
    if cmp -s "${kept[0]}" "$work/$host/expected"; then kept=("${kept[1]}" "${kept[0]}"); fi
    cmp "${kept[0]}" "$work/$host/original" || fail "$host: the first backup is not the original"
    cmp "${kept[1]}" "$work/$host/expected" || fail "$host: the second backup is not the first run's file"
done

# A file mode is a change on every PC once, then on none.
run "$work/mode" -e '{"zux_settings": {"Mainboard": true}, "zux_mode": "0640"}' ||
    { cat "$work/mode" >&2; fail "mode run"; }
expect_recap "$work/mode" 1 0
run "$work/mode-again" -e '{"zux_settings": {"Mainboard": true}, "zux_mode": "0640"}' ||
    { cat "$work/mode-again" >&2; fail "mode run again"; }
expect_recap "$work/mode-again" 0 0
for host in $(fleet_hosts $count); do
    [[ $(stat -c %a "$work/$host/ZENTROVA.INI") == 640 ]] || fail "$host: mode"
done

# A refused value and a value YAML has made a number fail their PC alone, with
# zux's message naming the key and where the value came from (the task's
# settings); the others go on.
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
grep -q '^fatal: \[pc07\]: FAILED! => .*"msg": "zux set: settings: Diagnose COMX: [^ ]*12345[^ ]* abgelehnt: Format: bis zu 4 Hex-Stellen' "$work/refused" ||
    { cat "$work/refused" >&2; fail "pc07: no message of zux"; }
grep -q '^fatal: \[pc08\]: FAILED! => .*"msg": "zux set: settings: Diagnose COMX: 1016 (eine Zahl) abgelehnt' "$work/refused" ||
    { cat "$work/refused" >&2; fail "pc08: the number passed"; }
[[ $(md5sum "$work"/pc0[78]/ZENTROVA.INI) == "$refused_before" ]] || fail "a refused PC's file changed"
rm -r "$work/group_vars"
write_inventory "$zux" $count </dev/null

# Every PC made like the reference PC from its ZENTROVA.INI on the
# controller: the same bytes. A refused value in it is named by its file.
"$zux" new -f "$work/reference.ini"
printf 'Diagnose COMX=12345\n' >"$work/refused.txt"
if run "$work/refused-src" -e "zux_src=$work/refused.txt" --limit pc01; then
    fail "a refused value from the controller passed"
fi
grep -q '^fatal: \[pc01\]: FAILED! => .*"msg": "zux set: refused.txt:1: Diagnose COMX: [^ ]*12345[^ ]* abgelehnt' "$work/refused-src" ||
    { cat "$work/refused-src" >&2; fail "the controller's file is not named"; }
"$zux" set -f "$work/reference.ini" "Höchster Bildschirmmodus=3" "Diagnose LPTX=378" \
    "Dump angepasst=C000,0000-1000" 'DATEINAME1=C:\ZENTROVA\BERICHT.TXT' Frequenzmessung=Ja >/dev/null
run "$work/copy" -e "zux_src=$work/reference.ini" || { cat "$work/copy" >&2; fail "copy run"; }
expect_recap "$work/copy" 1 0
for host in $(fleet_hosts $count); do
    cmp "$work/$host/ZENTROVA.INI" "$work/reference.ini" || fail "$host: not like the reference"
done
# The same values as zux show prints them, from the host, change nothing.
"$zux" show -f "$work/reference.ini" >"$work/reference.txt"
copied=$(stamp)
run "$work/again" -e "zux_settings_file=$work/reference.txt" || { cat "$work/again" >&2; fail "copy again"; }
expect_recap "$work/again" 0 0
[[ $(stamp) == "$copied" ]] || fail "copying the same values wrote"

# The facts module reads every value back.
ansible-playbook -i "$work/hosts.yml" -f "$forks" "$here/query.yml" -e expected_lpt=0378 >"$work/query" 2>&1 ||
    { cat "$work/query" >&2; fail "query"; }
expect_recap "$work/query" 0 0

# As a user who may read the files but not write them, check mode fails on
# every PC, as the real run does, and nothing is written.
if [[ $(id -u) != 0 ]]; then
    echo "ansible: check mode of a user who cannot write skipped: needs root for a throw-away user"
elif ! runuser -u nobody -- /usr/bin/python3 -c 'import multiprocessing; multiprocessing.Lock()' 2>/dev/null; then
    # Ansible's workers need POSIX semaphores in /dev/shm; a chroot that binds
    # /dev without its tmpfs leaves /dev/shm to root alone.
    echo "ansible: check mode of a user who cannot write skipped: no POSIX semaphores for other users (/dev/shm is not the world-writable tmpfs of a booted machine)"
else
    user=zuxans$$
    useradd --system --no-create-home --home-dir "$work/$user" --shell /usr/sbin/nologin "$user"
    trap 'userdel "$user" 2>/dev/null; rm -rf "$work"' EXIT
    # The user's own copy of what it runs, wherever the checkout lives.
    mkdir "$work/$user"
    cp -r "$collections/.." "$work/$user/deploy"
    cp "$zux" "$work/$user/zux"
    chown -R "$user" "$work/$user"
    # Readable, as the files of a shared folder are, but not writable.
    chmod 755 "$work"
    chmod 644 "$work"/pc*/ZENTROVA.INI
    write_inventory "$work/$user/zux" $count </dev/null
    as_user() {
        local log=$1
        shift
        runuser -u "$user" -- env HOME="$work/$user" ANSIBLE_LOCAL_TEMP="$work/$user/tmp" \
            ANSIBLE_REMOTE_TEMP="$work/$user/tmp" ANSIBLE_COLLECTIONS_PATH="$work/$user/deploy/collections" \
            ansible-playbook -i "$work/hosts.yml" -f "$forks" "$work/$user/deploy/zux-settings.yml" \
            -e '{"zux_settings": {"Mainboard": false}}' "$@" >"$log" 2>&1
    }
    protected=$(stamp)
    if as_user "$work/user-check" --check; then
        fail "check mode of a user who cannot write passed"
    fi
    expect_recap "$work/user-check" 0 1
    [[ $(grep -c 'FAILED! => .*not writable for this user; the real run would fail' "$work/user-check") == "$count" ]] ||
        { cat "$work/user-check" >&2; fail "check mode's message"; }
    if as_user "$work/user-real"; then
        fail "the real run of a user who cannot write passed"
    fi
    expect_recap "$work/user-real" 0 1
    [[ $(stamp) == "$protected" ]] || fail "a user who cannot write changed a file"
fi

echo "ansible: $count PCs, forks $forks, the playbook and the facts module in $((SECONDS - started)) s"
