# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the Ansible test and benchmark: a fleet of PCs that are all this
# machine (ansible_connection=local), each with its own ZENTROVA.INI in
# $work/pcNN, and what ansible-playbook needs to run without a home or a
# configuration of its own. The caller sets work, a scratch folder.
: "${work:?}"

export HOME=$work ANSIBLE_LOCAL_TEMP=$work/tmp ANSIBLE_REMOTE_TEMP=$work/tmp
export ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0 ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
export ANSIBLE_HOST_KEY_CHECKING=0

fleet_hosts() { local i; for ((i = 1; i <= $1; i++)); do printf 'pc%02d\n' "$i"; done; }

# make_fleet ZUX COUNT: the files, each with other starting values (the COM
# port 0201, 0202, ...; every second PC without the mainboard probe), and the
# inventory.
make_fleet() {
    local zux=$1 count=$2 host i=0
    for host in $(fleet_hosts "$count"); do
        i=$((i + 1))
        mkdir -p "$work/$host"
        rm -f "$work/$host"/ZENTROVA.*
        "$zux" new -f "$work/$host/ZENTROVA.INI"
        "$zux" set -f "$work/$host/ZENTROVA.INI" "Diagnose COMX=$(printf '%04X' $((0x200 + i)))" \
            "Mainboard=$( ((i % 2)) && echo Ja || echo Nein)" >/dev/null
        rm -f "$work/$host/ZENTROVA.BAK"
    done
    write_inventory "$zux" "$count" </dev/null
}

# write_inventory ZUX COUNT: $work/hosts.yml; more variables of single hosts
# come as "pcNN: {yaml}" lines on stdin.
write_inventory() {
    local zux=$1 count=$2 host extra
    declare -A vars=()
    while read -r host extra; do
        vars[${host%:}]=$extra
    done
    {
        echo 'all:'
        echo '  hosts:'
        for host in $(fleet_hosts "$count"); do
            printf '    %s:\n      zux_ini: %s\n' "$host" "$work/$host/ZENTROVA.INI"
            if [[ -n ${vars[$host]:-} ]]; then
                printf '      %s\n' "${vars[$host]}"
            fi
        done
        echo '  vars:'
        echo '    ansible_connection: local'
        echo "    zux_binary: $zux"
    } >"$work/hosts.yml"
}

# The recap's "changed=N failed=N" of each host, "pcNN changed=1 failed=0" a line.
recap() {
    sed -nE 's/^(pc[0-9]+) *: ok=[0-9]+ +changed=([0-9]+) .* failed=([0-9]+) .*/\1 changed=\2 failed=\3/p' "$1"
}
