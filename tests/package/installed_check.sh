#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Inside a throw-away root (throwaway_root.sh): installs the Ansible
# collection's package from /srv/zux alone and checks that ansible-core
# finds its modules, then the program's package: checks the installed
# program, its hardening, manual pages and documentation; purges both and
# checks that nothing of them is left.
#   installed_check.sh VERSION
set -uo pipefail
version=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
arch=$(dpkg --print-architecture)
deb=/srv/zux/zux_${version}_${arch}.deb
collection=ansible-collection-zentrova-zux
collection_deb=/srv/zux/${collection}_${version}_all.deb

# The collection needs ansible-core only: where its package puts it,
# ansible-doc finds its modules without being told; they carry no
# interpreter line (ansible-core writes one for each host).
dpkg -i "$collection_deb" >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log >&2; fail "dpkg -i $collection_deb"; }
if dpkg-query -W -f '${Status}' zux 2>/dev/null | grep -q 'ok installed'; then fail "zux came with the collection"; fi
ansible-doc -l zentrova.zux >/tmp/ansible-doc 2>&1 || fail "ansible-doc -l zentrova.zux: $(cat /tmp/ansible-doc)"
for module in settings settings_facts; do
    grep -q "^zentrova\.zux\.$module " /tmp/ansible-doc || fail "ansible-doc -l lists no zentrova.zux.$module: $(cat /tmp/ansible-doc)"
done
modules=$(dpkg -L "$collection" | grep '\.py$')
[ -n "$modules" ] || fail "$collection holds no Python files"
for f in $modules; do
    if head -c 2 "$f" | grep -q '^#!'; then fail "$f keeps its interpreter line"; fi
done
dpkg --purge "$collection" >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log >&2; fail "dpkg --purge $collection"; }

dpkg -i "$deb" >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log >&2; fail "dpkg -i $deb"; }
[ "$(zux --version </dev/null 2>&1)" = "zux $version" ] || fail "zux --version: '$(zux --version 2>&1)'"
[ "$(command -v zux)" = /usr/bin/zux ] || fail "zux is at '$(command -v zux)', not /usr/bin/zux"
if dpkg -L zux | grep -q '^/usr/share/ansible'; then fail "zux ships the Ansible collection too"; fi
# Every line of hardening-check says yes. Its stack clash check knows only
# the probes of a variable-sized frame (alloca), which the program has none
# of; for it, the probes of the large fixed frames must be there instead
# (a 4 kB step down the stack, each step touched).
hardening-check /usr/bin/zux >/tmp/hardening.txt 2>&1
hardening=$?
clash_probes=$(objdump -d --no-show-raw-insn /usr/bin/zux | grep -A1 -E 'sub +\$0x1000,%rsp' | grep -c -E 'orq +\$0x0,\(%rsp\)')
not_yes=$(grep -v '^/usr/bin/zux:$' /tmp/hardening.txt | grep -v ': yes' |
    grep -v '^ Stack clash protection: unknown, no -fstack-clash-protection instructions found$' || true)
if [ "$hardening" -ne 0 ] || [ -n "$not_yes" ] || [ "$clash_probes" -eq 0 ]; then
    fail "hardening-check /usr/bin/zux (exit $hardening; stack clash probes found: $clash_probes):
$(cat /tmp/hardening.txt)"
fi
[ "$(man -w zux 2>&1)" = /usr/share/man/man1/zux.1.gz ] || fail "man -w zux: '$(man -w zux 2>&1)'"
[ "$(man -L de -w zux 2>&1)" = /usr/share/man/de/man1/zux.1.gz ] ||
    fail "man -L de -w zux: '$(man -L de -w zux 2>&1)'"
# The pages render through man itself, each in its language.
man zux 2>/dev/null | grep '^ENVIRONMENT' >/dev/null || fail "man zux shows no ENVIRONMENT section"
LANGUAGE=de man -L de zux 2>/dev/null | grep '^UMGEBUNG' >/dev/null || fail "man -L de zux shows no UMGEBUNG section"

# The user guide, with every picture it shows beside it.
doc=/usr/share/doc/zux
guide=$(zcat -f "$doc"/README.md* 2>/dev/null)
[ -n "$guide" ] || fail "no README in $doc"
grep -q 'ZENTROVA.BAK' <<<"$guide" || fail "the README in $doc does not name ZENTROVA.BAK"
if grep -qE 'scripts/|/path/to|cmake|ctest' <<<"$guide"; then fail "the README in $doc is the build README"; fi
pictures=$(grep -oE '\]\([^)]+\.svg\)' <<<"$guide" | sed 's/^](//; s/)$//')
[ -n "$pictures" ] || fail "the README in $doc shows no pictures"
for picture in $pictures; do
    [ -s "$doc/$picture" ] || fail "the README shows $picture, which is not in $doc"
done
[ -f "$doc/copyright" ] || fail "no $doc/copyright"
[ -f "$doc/changelog.gz" ] || fail "no $doc/changelog.gz"

dpkg --purge zux >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log >&2; fail "dpkg --purge zux"; }
# What the install and the purge changed, as the overlay recorded it: only
# the package database, logs and caches may differ now. Folders that were
# there before show up when something inside them changed; only new ones,
# and any file, count.
left=$(cd /srv/changes && find . -mindepth 1 \( -path ./var/lib/dpkg -o -path ./var/log -o -path ./var/cache \
    -o -path ./srv -o -path ./tmp -o -path ./run -o -path ./root \) -prune -o -print |
    while read -r p; do
        rel=${p#./}
        if [ -d "$p" ] && [ ! -L "$p" ] && [ -d "/srv/lower/$rel" ]; then continue; fi
        echo "/$rel"
    done)
[ -z "$left" ] || fail "left behind after the purge:
$left"
for p in zux "$collection"; do
    if ls /var/lib/dpkg/info/"$p".* >/dev/null 2>&1; then fail "dpkg still knows $p: $(ls /var/lib/dpkg/info/"$p".*)"; fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "installed packages: the collection alone (ansible-doc), zux --version, hardening, man -w zux (en, de), documentation, purge checked"
