#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every package that debian/control's Build-Depends names is one that
# scripts/deps.sh installs for the build or the packaging, so that
# scripts/package and the package stage of scripts/test install what
# dpkg-buildpackage will ask for.
#   check_build_depends.sh SOURCE_DIR
set -euo pipefail
source=$1
# shellcheck source=scripts/deps.sh
. "$source/scripts/deps.sh"
installed=" ${ZUX_BUILD_PACKAGES[*]} ${ZUX_PACKAGE_PACKAGES[*]} "
# The field's lines, each name without its version, architectures and
# build profiles; debhelper-compat is a name debhelper provides.
names=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
              on && /^[ \t]/ { print; next }
              { on = 0 }' "$source/debian/control" |
    tr ',' '\n' | sed 's/[(<[].*//; s/[[:space:]]//g' | grep -v '^$' |
    sed 's/^debhelper-compat$/debhelper/')
[ -n "$names" ] || { echo "FAIL: no Build-Depends read from debian/control" >&2; exit 1; }
missing=()
for name in $names; do
    [[ $installed == *" $name "* ]] || missing+=("$name")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "FAIL: debian/control builds with ${missing[*]}, which scripts/deps.sh does not install" >&2
    exit 1
fi
echo "Build-Depends: $(echo $names) all installed by scripts/deps.sh"
