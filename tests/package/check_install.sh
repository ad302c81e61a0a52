#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built tree into a DESTDIR with `cmake --install`, as the Debian
# package's build does, and runs the installed program: the files are the
# expected ones, the manual pages and the guide are the tree's own.
#   check_install.sh BUILD_DIR VERSION SOURCE_DIR
set -uo pipefail
build="$1" version="$2" source="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/zux-install-XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The files an install holds besides folders, relative to the prefix.
expected_files() {
    echo bin/zux
    echo share/doc/zux/README.md
    for svg in "$source"/docs/screens/*.svg; do
        echo "share/doc/zux/screens/$(basename "$svg")"
    done
    echo share/man/man1/zux.1.gz
    echo share/man/de/man1/zux.1.gz
    [ -f "$source/docs/completion/zux" ] && echo share/bash-completion/completions/zux
    # The collections whole, but for their own tests.
    (cd "$source/deploy/ansible/collections" &&
        find ansible_collections -path 'ansible_collections/*/*/tests' -prune -o \
            -type f -not -name '*.pyc' -not -path '*/__pycache__/*' -print |
        sed 's|^|share/ansible/collections/|')
    true
}

prefix=/opt/zux-check
DESTDIR="$work/destdir" cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
installed="$(cd "$work/destdir$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)"
[ "$installed" = "$(expected_files | sort)" ] || fail "installed files:
$installed
expected:
$(expected_files | sort)"
for page in man1/zux.1:docs/man/zux.1 de/man1/zux.1:docs/man/de/zux.1; do
    zcat "$work/destdir$prefix/share/man/${page%%:*}.gz" | cmp -s - "$source/${page#*:}" ||
        fail "installed man/${page%%:*} differs from ${page#*:}"
done
cmp -s "$work/destdir$prefix/share/doc/zux/README.md" "$source/docs/README.md" ||
    fail "installed README.md is not docs/README.md"

# The installed program answers --version with the project's version, with
# no terminal anywhere (as a package's user scripts would call it).
out="$(setsid -w "$work/destdir$prefix/bin/zux" --version </dev/null 2>"$work/stderr")"
rc=$?
[ "$rc" -eq 0 ] || fail "zux --version: exit $rc, stderr '$(cat "$work/stderr")'"
[ "$out" = "zux $version" ] || fail "zux --version prints '$out', not 'zux $version'"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "cmake --install: files, manual pages, guide and --version checked"
