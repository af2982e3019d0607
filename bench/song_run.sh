#!/usr/bin/env bash
# Whole-run measurement: each built-in song played headless in automatic play, timed from outside,
# reported as multiples of real time (game seconds per wall second). Needs the release build.
# Give other executables as arguments to compare them side by side in the same run (each song is
# played by each one in turn): bench/song_run.sh /tmp/ostrebay-before build/release/app/ostrebay
set -euo pipefail
cd "$(dirname "$0")/.."
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/release/app/ostrebay)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for song in tutorial lantern-walk paper-kites; do
  for difficulty in 0 1 2; do
    line=$(printf "%-13s difficulty %d:" "$song" "$difficulty")
    for bin in "${bins[@]}"; do
      start=$(date +%s.%N)
      frames=$("$bin" --headless --song "$song" --difficulty "$difficulty" --autoplay --data-dir "$data" \
        --log-level error | awk '/^ran/ {print $2}')
      end=$(date +%s.%N)
      line+=$(awk -v f="$frames" -v a="$start" -v b="$end" \
        'BEGIN { w = b - a; g = f / 60; printf "  %6.1f s in %.3f s = %5.0fx", g, w, g / w }')
    done
    echo "$line"
  done
done
