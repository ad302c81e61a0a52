#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Ansible collection through its ecosystem's own gates, offline:
# ansible-test sanity, units and integration (the 20-PC test in
# tests/integration/targets/settings), then ansible-lint with the production
# profile on deploy/ansible.
#   tests/ansible/check_collection.sh ZUX
# ansible-test wants to build a virtual environment per sanity test and pip
# its requirements into it from the network. Here they are made beforehand
# by sanity_venvs.py from this machine's Python with --system-site-packages,
# so that Debian's pylint, pycodestyle, yamllint and voluptuous serve, at the
# paths where ansible-test looks; units and integration run on the machine's
# Python as they are (no --requirements, so nothing is installed).
# ansible-test runs on a copy of deploy/ansible in a scratch folder, and
# everything with a HOME of its own: ansible-test writes tests/output into
# the collection and its environments into ~/.ansible.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
zux=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir -p "$HOME" "$work/bin"
ln -s "$zux" "$work/bin/zux"
tar -C "$repo/deploy" --exclude=output --exclude=__pycache__ -cf - ansible | tar -C "$work" -xf -
collection=$work/ansible/collections/ansible_collections/zentrova/zux
python=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
started=$SECONDS
took() { echo "=== ansible: $1 in $((SECONDS - started)) s"; started=$SECONDS; }

cd "$collection"
/usr/bin/python3 "$repo/tests/ansible/sanity_venvs.py" "$python" >/dev/null
ansible-test sanity --python "$python" --color no
took sanity
ansible-test units --python "$python" --color no ${ZUX_JOBS:+--num-workers "$ZUX_JOBS"}
took units
# Ansible's workers talk through POSIX semaphores, which live in /dev/shm. A
# chroot that binds /dev without the tmpfs on /dev/shm has none to give; a
# machine that boots has them. There the 20-PC test cannot start at all.
if /usr/bin/python3 -c 'import multiprocessing; multiprocessing.Lock()' 2>/dev/null; then
    PATH=$work/bin:$PATH ansible-test integration --python "$python" --color no
    took integration
else
    echo "=== ansible: integration skipped: no POSIX semaphores here (/dev/shm is not a writable tmpfs)"
fi
# In the checkout, where ansible-lint asks git for the files to check; it
# writes nothing there. The collection is found beside the playbook; the
# other commands that ansible-lint runs are told where it is.
cd "$repo"
ANSIBLE_COLLECTIONS_PATH=$repo/deploy/ansible/collections ansible-lint --offline --profile production --nocolor deploy/ansible
took ansible-lint
