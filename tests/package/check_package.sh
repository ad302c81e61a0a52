#!/usr/bin/env bash
# Installs a built tree into a DESTDIR and runs the installed program, then
# builds the .deb from the same tree and checks its control fields and file
# list, installs it into a private dpkg root, runs it there and removes it
# again, which must leave nothing behind.
#   check_package.sh BUILD_DIR VERSION SOURCE_DIR
set -uo pipefail
build="$1" version="$2" source="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/zux-package-XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The files a package or an install holds besides folders, relative to the
# prefix; the manual page and completion only once they are written.
expected_files() {
    echo bin/zux
    echo share/doc/zux/README.md
    for svg in "$source"/docs/screens/*.svg; do
        echo "share/doc/zux/screens/$(basename "$svg")"
    done
    echo share/man/man1/zux.1.gz
    echo share/man/de/man1/zux.1.gz
    [ -f "$source/docs/completion/zux" ] && echo share/bash-completion/completions/zux
    (cd "$source/deploy/ansible/collections" &&
        find ansible_collections -type f -not -name '*.pyc' -not -path '*/__pycache__/*' |
        sed 's|^|share/ansible/collections/|')
    true
}

# The installed program answers --version with the project's version, with
# no terminal anywhere (as a package's user scripts would call it).
check_runs() {
    local zux="$1" out rc
    out="$(setsid -w "$zux" --version </dev/null 2>"$work/stderr")"
    rc=$?
    [ "$rc" -eq 0 ] || fail "$zux --version: exit $rc, stderr '$(cat "$work/stderr")'"
    [ "$out" = "zux $version" ] || fail "$zux --version prints '$out', not 'zux $version'"
}

# The manual pages name the project's version in their title lines.
for page in "$source/docs/man/zux.1" "$source/docs/man/de/zux.1"; do
    th="$(grep -m1 '^\.TH' "$page")"
    [[ "$th" == *"$version"* ]] || fail "$page title line '$th' does not name version $version"
done

# 1. cmake --install into a DESTDIR, with a prefix of its own.
prefix=/opt/zux-check
DESTDIR="$work/destdir" cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
installed="$(cd "$work/destdir$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)"
[ "$installed" = "$(expected_files | sort)" ] || fail "installed files:
$installed
expected:
$(expected_files | sort)"
zcat "$work/destdir$prefix/share/man/man1/zux.1.gz" | cmp -s - "$source/docs/man/zux.1" ||
    fail "installed manual page differs from docs/man/zux.1"
zcat "$work/destdir$prefix/share/man/de/man1/zux.1.gz" | cmp -s - "$source/docs/man/de/zux.1" ||
    fail "installed German manual page differs from docs/man/de/zux.1"
check_runs "$work/destdir$prefix/bin/zux"

# 2. The package, from the same tree.
arch="$(dpkg --print-architecture)"
deb="$work/deb/zux_${version}_${arch}.deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
if [ ! -f "$deb" ]; then
    fail "no $(basename "$deb") in: $(ls "$work/deb")"
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zux ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), project $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
description="$(field Description)"
[[ "$description" == *"configuration editor"* ]] || fail "no English description"
[[ "$description" == *"Konfigurationseditor"* ]] || fail "no German description"
# Depends as dpkg-shlibdeps worked it out from the binary: the curses
# libraries and the C library, each a package this machine has.
depends="$(field Depends)"
for lib in libc6 libncursesw6; do
    [[ ", $depends" == *", $lib "* ]] || fail "Depends lacks $lib: $depends"
done
IFS=',' read -ra deps <<<"$depends"
for dep in "${deps[@]}"; do
    name="$(echo "$dep" | awk '{print $1}')"
    dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is no installed package"
done

listing="$(dpkg-deb -c "$deb")"
files="$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)"
[ "$files" = "$(expected_files | sort)" ] || fail "package files:
$files
expected:
$(expected_files | sort)"
owners="$(echo "$listing" | awk '{print $2}' | sort -u)"
[ "$owners" = root/root ] || fail "owners in the package: $owners"
[[ "$listing" == *"-rwxr-xr-x root/root"*"./usr/bin/zux"* ]] || fail "usr/bin/zux not executable"

# 3. dpkg installs and removes it. A private root with an empty database:
# the libraries it depends on live in the real system, not in there.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --force-not-root --log=/dev/null "$@" >"$work/dpkg.log" 2>&1; }
dpkg_root --force-depends -i "$deb" || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
[ -x "$root/usr/bin/zux" ] || fail "dpkg -i left no usr/bin/zux"
check_runs "$root/usr/bin/zux"
# Where the package puts the collection, ansible-core finds its modules.
if command -v ansible-doc >/dev/null; then
    HOME=$work ANSIBLE_COLLECTIONS_PATH="$root/usr/share/ansible/collections" \
        ansible-doc -l zentrova.zux >"$work/ansible-doc" 2>&1 &&
        grep -q '^zentrova.zux.settings ' "$work/ansible-doc" ||
        fail "ansible-doc does not find the collection: $(cat "$work/ansible-doc")"
fi
dpkg_root --purge zux || { cat "$work/dpkg.log" >&2; fail "dpkg --purge"; }
left="$(cd "$root" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -path ./var -not -path ./var/lib)"
[ -z "$left" ] || fail "left behind after removal: $left"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "package zux_${version}_${arch}.deb: control fields, files, install and removal checked"
