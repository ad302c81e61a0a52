# SPDX-License-Identifier: MIT
# Sourced by the other scripts: installs the Debian packages a step needs.
# Usage: zux_need_packages pkg...
# Runs apt-get as root, through sudo otherwise; stays quiet when all is there.

zux_need_packages() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "zux: missing packages: ${missing[*]} (install them as root: apt-get install ${missing[*]})" >&2
            return 1
        fi
    fi
    echo "zux: installing ${missing[*]}" >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null >&2 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" </dev/null >&2
}

# What building the program needs: compiler, build tools, curses headers,
# the JSON library of the command line.
ZUX_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libncurses-dev nlohmann-json3-dev)
# What building the Debian packages adds (scripts/package): the debhelper
# tool chain; build-essential, which dpkg-buildpackage checks for as an
# implied build dependency (dpkg-dev only recommends it, and we install
# without recommends); GoogleTest for the unit tests that the package build
# runs; fakeroot for builds that ask for it, lintian to check them;
# ansible-core for ansible-galaxy, which builds the collection's archive.
# debian/control's Build-Depends are all here (a test checks it).
ZUX_PACKAGE_PACKAGES=(dpkg-dev debhelper build-essential libgtest-dev fakeroot lintian ansible-core)
# What the tests add: GoogleTest; Google Benchmark, because the test tree
# builds the benchmarks too, so they keep compiling; the terminal emulator
# library and tmux for the end-to-end tests; clang for the fuzzers; Python
# for the include-layer check; the package tools, since the tests build
# the packages, with hardening-check (devscripts), autopkgtest, and man-db
# to find the installed manual pages; ansible-core for the playbook that
# sets options on many machines; groff and mandoc to check the manual
# pages; strace to deliver a signal or an error at every system call of a
# save; acl and attr to check that a save keeps the file's ACL and extended
# attributes; passwd (useradd, groupadd) and util-linux (runuser, flock) for
# the throw-away users and group of the shared-folder tests;
# bash-completion to try the completion as an interactive bash loads it; a
# real xterm under a virtual X server with its fonts, xdotool to type and
# click there, xwd (x11-apps) for its screenshots; rxvt-unicode, which has
# no way to put a title back, to see that the program leaves its title alone;
# for the collection's own gates offline (tests/ansible): python3-venv for
# the environments of ansible-test sanity, which take pylint, pycodestyle,
# yamllint, shellcheck and voluptuous (validate-modules) from Debian;
# pytest with pytest-xdist and pytest-forked, as ansible-test units runs it;
# ansible-lint.
ZUX_TEST_PACKAGES=(libgtest-dev libbenchmark-dev libvterm-dev tmux clang-14 python3
    "${ZUX_PACKAGE_PACKAGES[@]}" devscripts autopkgtest man-db ansible-core groff-base mandoc strace
    acl attr passwd util-linux bash-completion xvfb xfonts-base xterm xdotool x11-apps rxvt-unicode
    python3-venv pylint pycodestyle yamllint shellcheck python3-voluptuous
    python3-pytest python3-pytest-xdist python3-pytest-forked ansible-lint)
# The benchmarks compare with dialog(1) and awk.
ZUX_BENCH_PACKAGES=(libbenchmark-dev dialog mawk)

# scripts/hot-code profiles the editor's start in tmux under callgrind.
ZUX_PROFILE_PACKAGES=(valgrind tmux binutils)

# ZUX_JOBS caps the parallel jobs (default: one per processor).
zux_jobs() { echo "${ZUX_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
