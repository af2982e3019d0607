#!/usr/bin/env bash
# Whole-run measurement: each built-in song played headless in automatic play, timed from outside,
# reported as multiples of real time (game seconds per wall second). Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/app/ostrebay
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for song in tutorial lantern-walk paper-kites; do
  for difficulty in 0 1 2; do
    start=$(date +%s.%N)
    frames=$("$bin" --headless --song "$song" --difficulty "$difficulty" --autoplay --data-dir "$data" \
      --log-level error | awk '/^ran/ {print $2}')
    end=$(date +%s.%N)
    awk -v s="$song" -v d="$difficulty" -v f="$frames" -v a="$start" -v b="$end" \
      'BEGIN { w = b - a; g = f / 60; printf "%-13s difficulty %d: %6.1f s of play in %.2f s wall = %5.0fx real time\n", s, d, g, w, g / w }'
  done
done
