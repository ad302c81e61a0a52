#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every program source file carries its licence, an SPDX-License-Identifier
# line naming MIT within its first five lines; the files that lack it are
# named. The tree is walked by kind of file (not through git), so that the
# check holds in a checkout and in an unpacked source package alike: C++,
# Python, shell, CMake and YAML by their names, scripts by their "#!" line,
# and the bash completion. Build folders and data (fuzz corpora, golden
# files, pictures) are left out. debian/copyright grants the same: its
# Expat text is the one in LICENSE; and the README ends with a licence
# section.
#   check_licence.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
[ -f "$source/LICENSE" ] || { echo "FAIL: no LICENSE in $source" >&2; exit 1; }
grant=$(sed -n '/^Permission/,$p' "$source/LICENSE")
# The text of the stand-alone "License: Expat" paragraph, its "." lines
# blank again.
debian=$(awk '/^License: Expat$/ { body = ""; on = 1; next }
              on && /^ / { line = substr($0, 2); body = body (line == "." ? "" : line) "\n"; next }
              { on = 0 }
              END { printf "%s", body }' "$source/debian/copyright")
[ "$debian" = "$grant" ] || { echo "FAIL: the Expat text in debian/copyright is not the one in LICENSE:" >&2
    diff <(echo "$grant") <(echo "$debian") >&2; exit 1; }

# The README ends with the licence, where a reader of the project looks.
last=$(grep '^## ' "$source/README.md" | tail -n 1)
[ "$last" = "## Licence" ] && sed -n '/^## Licence$/,$p' "$source/README.md" | grep -q 'LICENSE' ||
    { echo "FAIL: README.md does not end with a \"## Licence\" section naming LICENSE (last section: $last)" >&2; exit 1; }

is_source() {
    case $1 in
        *.cpp | *.h | *.py | *.sh | *.cmake | */CMakeLists.txt | *.yml | *.yaml) return 0 ;;
        "$source"/docs/completion/*) return 0 ;;
    esac
    [ "$(head -c 2 "$1")" = '#!' ]
}

checked=0
lacking=()
while IFS= read -r -d '' f; do
    is_source "$f" || continue
    checked=$((checked + 1))
    head -n 5 "$f" | grep -q 'SPDX-License-Identifier: MIT' || lacking+=("${f#"$source"/}")
done < <(find "$source" \( -path "$source/.git" -o -path "$source/build*" -o -path "$source/obj-*" \
    -o -path "$source/out" -o -path "$source/debian/.debhelper" -o -path "$source/debian/tmp" \
    -o -path "$source/tests/fuzz/corpus" -o -name golden -o -name __pycache__ \) -prune \
    -o -type f -not -name '*.svg' -print0)

if [ ${#lacking[@]} -ne 0 ]; then
    echo "FAIL: ${#lacking[@]} of $checked source files carry no 'SPDX-License-Identifier: MIT' line in their first five lines:" >&2
    printf '  %s\n' "${lacking[@]}" >&2
    exit 1
fi
echo "all $checked source files carry the SPDX-License-Identifier: MIT line"
