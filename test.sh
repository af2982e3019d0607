#!/usr/bin/env bash
# Builds the sanitizer preset and runs every test, then the window smoke test (the real game in a
# virtual X display, played with real key presses and clicks).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --preset asan "$@"
tests/window/all.sh build/asan/app/ostrebay
