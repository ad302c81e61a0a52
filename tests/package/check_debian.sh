#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages, checked the way Debian checks them: scripts/package
# builds the source and binary packages and runs lintian on them (an error
# or warning fails it); the binary is stripped, its symbols in zux-dbgsym;
# the package's autopkgtest (debian/tests) runs
# against the installed package in a throw-away root; then, in a second
# one, installed_check.sh installs it, runs it, checks hardening-check,
# the manual pages and the documentation, and purges it again.
#   check_debian.sh
# scripts/test runs it; it needs root (or sudo) for the throw-away roots.
set -uo pipefail
here="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/zux-debian-XXXXXX")"
trap 'rm -rf "$work"' EXIT
version="$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"

started=$SECONDS
if ! "$repo/scripts/package" "$work/out" >"$work/package.log" 2>&1; then
    tail -n 80 "$work/package.log" >&2
    echo "FAIL: scripts/package (build or lintian; the lines above end its log)" >&2
    exit 1
fi
echo "scripts/package: built and lintian-clean in $((SECONDS - started)) s; lintian's notes:"
grep -E '^[EWIPXO]: ' "$work/package.log" | sed 's/^/  /' || echo "  none"

# The program ships stripped; its debug symbols are in zux-dbgsym, under
# the build ID the debugger looks them up by.
dpkg-deb -x "$work/out/zux_${version}_${arch}.deb" "$work/unpacked"
build_id="$(readelf -n "$work/unpacked/usr/bin/zux" | awk '/Build ID:/ {print $3}')"
if readelf -S "$work/unpacked/usr/bin/zux" | grep -E '\.debug_info|\.symtab' >/dev/null; then
    echo "FAIL: /usr/bin/zux in the package is not stripped" >&2
    exit 1
fi
if [ -z "$build_id" ] || ! dpkg-deb -c "$work/out/zux-dbgsym_${version}_${arch}.deb" |
    grep "\./usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug$" >/dev/null; then
    echo "FAIL: zux-dbgsym holds no debug file for build ID '$build_id' of /usr/bin/zux" >&2
    exit 1
fi

# The autopkgtest with apt told of no archive but the package's own: the
# throw-away root has no network to offer, and needs none.
started=$SECONDS
if ! "$here/throwaway_root.sh" "$work/out" bash -c '
    rm -f /etc/apt/sources.list /etc/apt/sources.list.d/*
    autopkgtest --output-dir /tmp/autopkgtest "/srv/zux/zux_$1_$2.deb" "/srv/zux/zux_$1.dsc" -- null \
        >/tmp/autopkgtest.log 2>&1
    status=$?
    cat /tmp/autopkgtest/summary 2>/dev/null || tail -n 40 /tmp/autopkgtest.log
    [ "$status" -eq 0 ] || tail -n 40 /tmp/autopkgtest.log >&2
    exit $status' bash "$version" "$arch"; then
    echo "FAIL: autopkgtest" >&2
    exit 1
fi
echo "autopkgtest passed in $((SECONDS - started)) s"

"$here/throwaway_root.sh" "$work/out" bash /run/zux-tests/installed_check.sh "$version" || exit 1
