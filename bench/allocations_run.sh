#!/usr/bin/env bash
# Heap allocations per frame in steady play, headless and in a window on a virtual display of its
# own (Xvfb). Needs the release build (cmake --build --preset release --target ostrebay_bench).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
exe=build/release/app/ostrebay
check_name="allocations"
# The window checks' helpers start the display; the game itself is not started.
# shellcheck source=../tests/window/lib.sh
source tests/window/lib.sh
start_display
status=0
build/release/bench/ostrebay_bench --benchmark_filter=SteadyPlayAllocations "$@" || status=$?
rm -rf "$out"
exit "$status"
