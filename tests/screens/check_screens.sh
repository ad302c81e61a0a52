#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the screens into a folder of the build tree and compares them, byte
# for byte, with the pictures committed under docs/screens.
#   check_screens.sh ZUX_SCREENS ZUX COMMITTED_DIR DRAWN_DIR
set -euo pipefail
screens="$1" zux="$2" committed="$3" drawn="$4"
rm -rf "$drawn"
"$screens" "$zux" "$drawn" >/dev/null
status=0
for picture in "$drawn"/*.svg; do
    name="$(basename "$picture")"
    if ! cmp -s "$picture" "$committed/$name"; then
        echo "docs/screens/$name differs from what zux draws now ($picture); run scripts/screens" >&2
        if [ -f "$committed/$name" ]; then
            diff -u "$committed/$name" "$picture" | head -n 20 >&2
        fi
        status=1
    fi
done
for picture in "$committed"/*.svg; do
    if [ ! -f "$drawn/$(basename "$picture")" ]; then
        echo "docs/screens/$(basename "$picture") is no longer drawn; remove it" >&2
        status=1
    fi
done
exit "$status"
