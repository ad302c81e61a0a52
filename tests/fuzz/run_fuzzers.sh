#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the configuration store's fuzz targets with clang and libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) in build-fuzz/, then
# runs each target for a bounded time. Exits non-zero on any finding.
#   run_fuzzers.sh [SECONDS]   time per target (default 30; all targets
#                              together never run longer than 120 s)
set -euo pipefail
repo="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)"
here="$repo/tests/fuzz"
build="$repo/build-fuzz"
cxx="${FUZZ_CXX:-clang++-14}"
targets=(fuzz_reader fuzz_check fuzz_port fuzz_dump fuzz_from)

seconds="${1:-30}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: $0 [SECONDS]" >&2
    exit 2
fi
limit=$((120 / ${#targets[@]}))
if [ "$seconds" -gt "$limit" ]; then
    seconds="$limit"
fi

# libFuzzer's runtime is only a recommendation of clang's package.
if [ -z "${FUZZ_CXX:-}" ] && [ -f "$repo/scripts/deps.sh" ]; then
    # shellcheck source=scripts/deps.sh
    . "$repo/scripts/deps.sh"
    zux_need_packages clang-14 libclang-rt-14-dev || exit 1
fi
if ! command -v "$cxx" >/dev/null; then
    echo "$cxx not found" >&2
    exit 1
fi

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -Werror
       -fsanitize=address,undefined -fno-sanitize-recover=all -I"$repo" -DZUX_VERSION=\"fuzz\")
mkdir -p "$build/obj"
# The command line's sources too, for the --from target (fuzz_from).
sources=("$repo"/config/*.cpp "$repo"/os/*.cpp "$repo"/text/*.cpp "$repo"/app/cli/*.cpp)
objects=()
pids=()
for src in "${sources[@]}"; do
    obj="$build/obj/$(basename "$(dirname "$src")")_$(basename "$src" .cpp).o"
    objects+=("$obj")
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] ||
        [ -n "$(find "$repo/config" "$repo/os" "$repo/text" "$repo/app/cli" -name '*.h' -newer "$obj" -print -quit)" ]; then
        "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" &
        pids+=($!)
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

status=0
for target in "${targets[@]}"; do
    "$cxx" "${flags[@]}" -fsanitize=fuzzer "$here/$target.cpp" "${objects[@]}" -o "$build/$target"
    corpus="${target#fuzz_}"
    # Whole files are covered by the unit tests; short inputs keep the
    # reader's fuzzer fast.
    max_len=()
    if [ "$target" = fuzz_reader ] || [ "$target" = fuzz_check ] || [ "$target" = fuzz_from ]; then
        max_len=(-max_len=4096)
    fi
    work="$build/corpus/$corpus"
    artifacts="$build/artifacts/$corpus/"
    mkdir -p "$work" "$artifacts"
    echo "=== $target: $seconds s"
    # New inputs go to the scratch corpus; the seeds in the repository stay.
    if ! "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "${max_len[@]}" \
        -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "$here/corpus/$corpus" \
        >"$build/$target.log" 2>&1; then
        echo "=== $target: FINDING (see $build/$target.log and $artifacts)"
        tail -n 40 "$build/$target.log"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$target.log" | tail -n 2 || true
    fi
done
exit "$status"
