#!/usr/bin/env bash
# The manual page and the bash completion against the real binary: groff
# finds nothing to warn about, the page carries the build's version and
# every option that --help lists, and the completion offers subcommands,
# options and key names.
set -euo pipefail
zux=$1 man=$2 completion=$3 version=$4
fail=0
problem() { echo "FAIL: $*" >&2; fail=1; }

warnings=$(groff -man -ww -z "$man" 2>&1) || problem "groff failed"
[[ -z $warnings ]] || problem "groff warns: $warnings"
grep -q "^\.TH ZUX 1 .*\"zux $version\"" "$man" || problem "page is not of version $version"
[[ $("$zux" --version) == "zux $version" ]] || problem "--version is not $version"

# Every option of --help is documented (groff writes \- for -).
while read -r option; do
    grep -qF -- "${option//-/\\-}" "$man" || problem "$option is in --help but not in the page"
done < <("$zux" --help | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
for sub in show get set check diff new; do
    grep -q "^\.SY \"zux $sub\"" "$man" || problem "no synopsis for $sub"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$zux" new
PATH="$(dirname "$zux"):$PATH"
# shellcheck source=/dev/null
. "$completion"
complete_line() {
    # The replies for the words given, the last one being completed.
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zux
    printf '%s\n' "${COMPREPLY[@]}"
}
expect() {
    local want=$1
    shift
    local got
    got=$(complete_line "$@")
    grep -qxF -- "$want" <<<"$got" || problem "completing '$*' gave '${got//$'\n'/ }', wanted '$want'"
}
expect show zux s
expect set zux s
expect --version zux --v
expect --json zux show --j
expect --dry-run zux set --d
expect --defaults zux diff --d
expect --force zux new --f
expect Mainboard zux get Mainb
expect Mainboard= zux set Mainb
expect 'Monitor\ über\ VESA-DDC\ ermitteln=' zux set Monitor
expect DATEINAME10= zux set DATEINAME1
expect 'Diagnose\ COMX' zux get dia
expect ZENTROVA.INI zux get -f ZEN
expect --json zux get --js
expect --from zux set --fr
expect ZENTROVA.INI zux set --from ZEN
[[ -z $(complete_line zux new --js) ]] || problem "--json offered to new"
exit $fail
