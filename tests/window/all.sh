#!/usr/bin/env bash
# Every window check in turn: the main road (smoke.sh), then each check-*.sh, all against one
# executable, each with its own display and data folder under OUT_DIR.
#
# usage: tests/window/all.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exe="${1:-}"
out="${2:-$here/../../build/window}"
"$here/smoke.sh" "$exe" "$out/smoke"
for check in "$here"/check-*.sh; do
  [ -e "$check" ] || continue
  name="$(basename "$check" .sh)"
  "$check" "$exe" "$out/${name#check-}"
done
