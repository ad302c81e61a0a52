#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages, checked the way Debian checks them: scripts/package
# builds the source and binary packages, running the unit tests on the way,
# and runs lintian on them (an error or warning fails it); the program
# links the system's C++ runtime and was built without -Werror; the binary
# is stripped, its symbols in zux-dbgsym; a second build from the source
# package alone, elsewhere, gives the same .deb files, byte for byte; the
# package's autopkgtest (debian/tests) runs against the installed packages
# in a throw-away root; then, in a second one, installed_check.sh installs
# them, the collection alone first, checks them and purges them again.
#   check_debian.sh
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

# The build ran the unit tests (ctest through dh_auto_test) and compiled
# without -Werror (-Werror=format-security of dpkg-buildflags is Debian's
# own and stays).
log="$work/package.log"
grep -E '^ +dh_auto_test' "$log" >/dev/null &&
    grep -E '^100% tests passed, 0 tests failed out of [1-9]' "$log" >/dev/null ||
    { echo "FAIL: the package build ran no unit tests (no dh_auto_test with passing ctest in its log)" >&2; exit 1; }
compiles=$(grep -cE '^\[[0-9]+/[0-9]+\] .*/c\+\+ .* -c ' "$log")
werror=$(grep -E '^\[[0-9]+/[0-9]+\] .*/c\+\+ .* -c ' "$log" | grep -cE -- '-Werror( |$)')
if [ "$compiles" -eq 0 ] || [ "$werror" -ne 0 ]; then
    echo "FAIL: the package build's log shows $compiles compiler calls, $werror of them with -Werror" >&2
    exit 1
fi
echo "package build: $(grep -oE 'tests passed, 0 tests failed out of [0-9]+' "$log" | tail -n 1); $compiles compiler calls, none with -Werror"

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

# The C++ runtime and libgcc are the system's, so that their security
# fixes reach the program.
needed=$(readelf -d "$work/unpacked/usr/bin/zux" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libstdc++.so.6 libgcc_s.so.1; do
    grep -qxF "$lib" <<<"$needed" || { echo "FAIL: /usr/bin/zux does not link $lib; it needs: $needed" >&2; exit 1; }
done

# Reproducible: the source package, unpacked elsewhere and built again
# (without the tests, which change nothing that is installed), gives the
# same packages, byte for byte.
started=$SECONDS
if ! (mkdir "$work/rebuild" && cd "$work/rebuild" && dpkg-source -x "../out/zux_${version}.dsc" "zux-$version" &&
    cd "zux-$version" &&
    DEB_BUILD_OPTIONS="nocheck parallel=${ZUX_JOBS:-$(nproc)}" dpkg-buildpackage -us -uc -b) >"$work/rebuild.log" 2>&1; then
    tail -n 40 "$work/rebuild.log" >&2
    echo "FAIL: the source package does not build again on its own" >&2
    exit 1
fi
for deb in "$work"/out/*.deb; do
    cmp "$deb" "$work/rebuild/$(basename "$deb")" ||
        { echo "FAIL: $(basename "$deb") differs between two builds of the same source" >&2; exit 1; }
done
echo "reproducible: a second build from the source package gave the same $(ls "$work"/out/*.deb | wc -l) .deb files in $((SECONDS - started)) s"

# The autopkgtest with apt told of no archive but the package's own: the
# throw-away root has no network to offer, and needs none.
started=$SECONDS
if ! "$here/throwaway_root.sh" "$work/out" bash -c '
    rm -f /etc/apt/sources.list /etc/apt/sources.list.d/*
    autopkgtest --output-dir /tmp/autopkgtest "/srv/zux/zux_$1_$2.deb" \
        "/srv/zux/ansible-collection-zentrova-zux_$1_all.deb" "/srv/zux/zux_$1.dsc" -- null \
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
