#!/usr/bin/env bash
# Builds the release preset and starts the game (headless when there is no display, where it
# plays a demo song unless told otherwise).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
args=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  args+=(--headless)
fi
exec build/release/app/ostrebay "${args[@]}" "$@"
