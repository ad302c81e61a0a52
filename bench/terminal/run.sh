#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the terminal figures of ZUX, the demo and dialog(1).
#   bench/terminal/run.sh [BUILD_DIR] [--seconds N]
# BUILD_DIR defaults to build-release in the repository; build it first
# (scripts/bench does both). Use an optimised, unsanitised tree.
set -euo pipefail
repo="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)"
build="${1:-$repo/build-release}"
shift || true
bench="$build/bench/terminal/terminal_bench"
if [ ! -x "$bench" ]; then
    echo "run.sh: $bench not built (cmake --build $build --target terminal_bench)" >&2
    exit 1
fi
if ! command -v dialog >/dev/null 2>&1; then
    echo "run.sh: dialog(1) not installed (apt-get install dialog): its column stays empty" >&2
fi
exec "$bench" --dialog "$(command -v dialog || echo /usr/bin/dialog)" "$@"
