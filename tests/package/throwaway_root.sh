#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs COMMAND as root in a throw-away root: this machine's own file system
# under an overlay whose changes go to a tmpfs, in a mount namespace of its
# own, so that installing, testing and purging a package there leaves the
# real system as it was. DIR is bound at /srv/zux; the overlay's upper
# layer (what the command changed) is shown read-only at /srv/changes, the
# untouched root below it at /srv/lower. The folder of this script is shown
# read-only at /run/zux-tests, so that COMMAND can run the scripts beside
# it wherever the checkout is: a checkout under /tmp, or at /srv/zux
# itself, is hidden inside by the fresh /tmp and by DIR.
#   throwaway_root.sh DIR COMMAND...
# Needs root (or sudo).
set -euo pipefail
dir="$(readlink -f "$1")"
shift
tests="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -- "$0" "$dir" "$@"
fi
# A dpkg run on this machine half-way through shows in the overlay as its
# journal in /var/lib/dpkg/updates, on which dpkg and autopkgtest refuse to
# work: it is waited for (a shared machine installs packages at any time).
for _ in $(seq 120); do
    [ -z "$(ls -A /var/lib/dpkg/updates 2>/dev/null)" ] && break
    sleep 0.5
done
scratch="$(mktemp -d "${TMPDIR:-/tmp}/zux-root-XXXXXX")"
trap 'rmdir "$scratch"' EXIT
unshare --mount --propagation private -- bash -euo pipefail -c '
    dir=$1 scratch=$2 tests=$3
    shift 3
    mount -t tmpfs -o size=2g,mode=0755 zux-root "$scratch"
    mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/root"
    root=$scratch/root
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    mkdir -p "$root/srv/zux" "$root/srv/changes" "$root/srv/lower"
    mount --bind "$dir" "$root/srv/zux"
    mount --bind -o ro "$scratch/upper" "$root/srv/changes"
    mount --bind -o ro / "$root/srv/lower"
    mkdir "$root/run/zux-tests"
    mount --bind -o ro "$tests" "$root/run/zux-tests"
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        TERM="${TERM:-xterm}" "$@"
' bash "$dir" "$scratch" "$tests" "$@"
