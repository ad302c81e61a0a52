#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Wall time of the shipped playbook (the zentrova.zux.settings module) on 20
# PCs that are all this machine, beside the same run with the command-module
# playbook it replaced: a first run that changes every file and a second
# that changes none, each the median of a few rounds on fresh files.
#   bench/ansible/run.sh ZUX [--runs N] [--forks N]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
zux=$(readlink -f "$1")
shift
runs=3 forks=5 count=20
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift ;;
        --forks) forks=$2; shift ;;
        *) echo "ansible bench: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done
command -v ansible-playbook >/dev/null || { echo "ansible bench: ansible-playbook missing" >&2; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=deploy/ansible/collections/ansible_collections/zentrova/zux/tests/integration/targets/settings/fleet.sh
. "$repo/deploy/ansible/collections/ansible_collections/zentrova/zux/tests/integration/targets/settings/fleet.sh"
settings='{"zux_settings": {"Mainboard": "Nein", "Diagnose COMX": "03F8"}}'

seconds() {
    # seconds PLAYBOOK: one run's wall time; the run must succeed.
    local start end
    start=$(date +%s.%N)
    ansible-playbook -i "$work/hosts.yml" -f "$forks" "$1" -e "$settings" >"$work/log" 2>&1 ||
        { cat "$work/log" >&2; exit 1; }
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN {printf "%.3f\n", b - a}'
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A times=()
for ((r = 0; r < runs; r++)); do
    for peer in module command; do
        playbook=$repo/deploy/ansible/zux-settings.yml
        [[ $peer == command ]] && playbook=$repo/bench/ansible/command-playbook.yml
        make_fleet "$zux" $count
        times[$peer.first]+="$(seconds "$playbook") "
        times[$peer.second]+="$(seconds "$playbook") "
    done
done
echo "Ansible, $count PCs (ansible_connection=local), forks $forks, median of $runs:"
printf '%-28s %10s %10s %8s\n' run module command ratio
for run in first second; do
    m=$(tr ' ' '\n' <<<"${times[module.$run]}" | grep . | median)
    c=$(tr ' ' '\n' <<<"${times[command.$run]}" | grep . | median)
    printf '%-28s %9.2fs %9.2fs %7.2fx\n' "$run run ($([[ $run == first ]] && echo "changes all" || echo "changes none"))" \
        "$m" "$c" "$(awk -v m="$m" -v c="$c" 'BEGIN {print m / c}')"
done
