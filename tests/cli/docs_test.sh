#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages and the bash completion against the real binary. Each
# page (English in MAN_DIR, each translation in MAN_DIR/LANG/) is clean
# under groff and mandoc, carries the build's version, lists in its
# options section exactly the options that --help lists, has a synopsis
# for every command word of --help, and names the files and environment
# variables the program uses; the completion offers subcommands, options
# and key names.
#   docs_test.sh ZUX MAN_DIR COMPLETION VERSION
set -euo pipefail
zux=$1 man_dir=$2 completion=$3 version=$4
fail=0
problem() { echo "FAIL: $*" >&2; fail=1; }

[[ $("$zux" --version) == "zux $version" ]] || problem "--version is not $version"
help=$("$zux" --help)
# Options as --help writes them: a word of one or two dashes after a blank,
# a bracket, a bar or a comma.
help_options=$(grep -oE -- '(^|[][ (|,])--?[A-Za-z][A-Za-z-]*' <<<"$help" | sed 's/^[^-]*//' | sort -u)
# Command words: the indented first words of the block under "Befehle".
help_commands=$(sed -n '/^Befehle/,/^$/p' <<<"$help" | grep -oE '^  [a-z]+' | sed 's/^ *//' | sort -u)
[[ -n $help_options && -n $help_commands ]] || problem "found no options or commands in --help"

# Option section heading of each language.
declare -A options_heading=([en]=OPTIONS [de]=OPTIONEN)
declare -A files_heading=([en]=FILES [de]=DATEIEN)
declare -A environment_heading=([en]=ENVIRONMENT [de]=UMGEBUNG)
declare -A exit_heading=([en]="EXIT STATUS" [de]='R\(:UCKGABEWERT')
# The exit codes --help lists, in its paragraph "Rückgabewert".
help_exits=$(sed -n '/^Rückgabewert/,/^$/p' <<<"$help")

# The lines of section HEADING of a page.
section() { awk -v h=".SH $2" '$0 == h {on = 1; next} /^\.SH/ {on = 0} on' "$1"; }

pages=("en:$man_dir/zux.1")
for page in "$man_dir"/*/zux.1; do
    lang=$(basename "$(dirname "$page")")
    pages+=("$lang:$page")
done
for entry in "${pages[@]}"; do
    lang=${entry%%:*} page=${entry#*:}
    name="${page#"$man_dir"/} ($lang)"
    if [[ -z ${options_heading[$lang]:-} ]]; then
        problem "$name: no section headings known for language $lang (add them to $0)"
        continue
    fi
    warnings=$(groff -man -ww -z "$page" 2>&1) || problem "$name: groff failed"
    [[ -z $warnings ]] || problem "$name: groff warns: $warnings"
    if command -v mandoc >/dev/null; then
        warnings=$(mandoc -Tlint "$page" 2>&1) || true
        [[ -z $warnings ]] || problem "$name: mandoc -Tlint says: $warnings"
    fi
    grep -q "^\.TH ZUX 1 .*\"zux $version\"" "$page" || problem "$name: page is not of version $version"

    # The options section: the tags after .TP, with \- as -.
    page_options=$(section "$page" "${options_heading[$lang]}" | grep -A1 '^\.TP' | grep -v '^\.TP\|^--' |
        grep -oE -- '\\-(\\-)?[A-Za-z]([A-Za-z]|\\-)*' | sed 's/\\-/-/g' | sort -u)
    while read -r option; do
        [[ -n $option ]] && problem "$name: $option is in zux --help but not in section ${options_heading[$lang]}"
    done < <(comm -23 <(echo "$help_options") <(echo "$page_options"))
    while read -r option; do
        [[ -n $option ]] && problem "$name: $option is in section ${options_heading[$lang]} but not in zux --help"
    done < <(comm -13 <(echo "$help_options") <(echo "$page_options"))
    for sub in $help_commands; do
        if ! grep -q "^\.SY \"zux $sub\"" "$page"; then
            problem "$name: no synopsis for command $sub of zux --help"
            continue
        fi
        # The synopsis names the options of the command's own usage line.
        page_synopsis=$(awk -v h=".SY \"zux $sub\"" '$0 == h {on = 1; next} /^\.YS/ {on = 0} on' "$page" |
            { grep -oE -- '\\-(\\-)?[A-Za-z]([A-Za-z]|\\-)*' || true; } | sed 's/\\-/-/g' | sort -u)
        help_synopsis=$("$zux" "$sub" --help | head -n 1 |
            { grep -oE -- '(^|[][ (|,])--?[A-Za-z][A-Za-z-]*' || true; } | sed 's/^[^-]*//' | sort -u)
        [[ $page_synopsis == "$help_synopsis" ]] ||
            problem "$name: synopsis of $sub names '${page_synopsis//$'\n'/ }', zux $sub --help '${help_synopsis//$'\n'/ }'"
    done

    # Every exit status the page documents is in the list of --help.
    exits=$(section "$page" "${exit_heading[$lang]}" | grep -A1 '^\.TP' | grep -oE '^\.B [0-9]+$' | cut -d' ' -f2)
    [[ -n $exits ]] || problem "$name: no exit status in section ${exit_heading[$lang]}"
    for code in $exits; do
        grep -qE "(^|[ ;:,])$code( |$)" <<<"$help_exits" || problem "$name: exit status $code is not in the list of zux --help"
    done

    for file in ZENTROVA.INI ZENTROVA.BAK; do
        section "$page" "${files_heading[$lang]}" | grep -qF "$file" ||
            problem "$name: section ${files_heading[$lang]} does not name $file"
    done
    for variable in LANG LC_ALL TERM ZUX_COLORS; do
        section "$page" "${environment_heading[$lang]}" | grep -qw "$variable" ||
            problem "$name: section ${environment_heading[$lang]} does not name $variable"
    done
done
[[ ${#pages[@]} -ge 2 ]] || problem "no translated page under $man_dir/*/"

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
expect ZENTROVA.INI zux set --from ZEN
[[ -z $(complete_line zux new --js) ]] || problem "--json offered to new"
# Each subcommand of --help, and each option of its own help, is offered.
for sub in $help_commands; do
    expect "$sub" zux "${sub:0:2}"
    while read -r option; do
        expect "$option" zux "$sub" "${option:0:3}"
    done < <("$zux" "$sub" --help | sed -n '/^Optionen/,/^$/p' | grep -oE -- '(^| )--?[A-Za-z][A-Za-z-]*' | sed 's/^ //' | sort -u)
done
exit $fail
