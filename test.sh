#!/usr/bin/env bash
# Builds the sanitizer preset and runs every test, then the window checks (the real game in virtual
# X displays of their own, played with real key presses and clicks, several side by side).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --preset asan "$@"
tests/window/all.sh build/asan/app/ostrebay
