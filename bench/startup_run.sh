#!/usr/bin/env bash
# Start-up measurement from outside: wall time from the process start to the first home frame
# (a headless run of one frame, with a fresh data folder and with a used one; and a window under
# Xvfb, timed to its "first frame drawn" line), and the peak
# resident memory of the first launch's road (intro and home, then the tutorial song in automatic
# play), read from /proc as the run goes. Give the executable as the argument (default: the
# release build).
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/app/ostrebay}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds of one run, and its peak resident set in MB (VmHWM at its last sample).
measure() {
  local start end peak=0 pid
  start=$(date +%s.%N)
  "$@" --log-level error >/dev/null 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    local hwm
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.01
  done
  wait "$pid" || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" -v p="$peak" 'BEGIN { printf "%7.0f ms  peak %6.1f MB\n", (b - a) * 1000, p / 1024 }'
}

for run in 1 2 3; do
  rm -rf "$work/fresh"
  printf "first home frame, fresh data %d: " "$run"
  measure "$bin" --headless --frames 1 --data-dir "$work/fresh"
  printf "first home frame, used data  %d: " "$run"
  measure "$bin" --headless --frames 1 --data-dir "$work/fresh"
done
rm -rf "$work/road"
printf "road: intro and home (600 frames):  "
measure "$bin" --headless --frames 600 --data-dir "$work/road"
printf "road: the tutorial song, autoplay:  "
measure "$bin" --headless --song tutorial --autoplay --data-dir "$work/road"

# A window (under Xvfb, SDL's software renderer there) from the process start to the first frame
# on screen ("first frame drawn" on stdout), three times; then the same in a headless run of one
# frame for comparison in this run.
if command -v Xvfb >/dev/null 2>&1; then
  out="$work/window"
  # shellcheck source=../tests/window/lib.sh
  exe="$bin" . tests/window/lib.sh
  trap 'cleanup; rm -rf "$work"' EXIT
  start_display
  for run in 1 2 3; do
    rm -rf "$work/win"
    start=$(date +%s.%N)
    first=""
    while IFS= read -r line; do
      if [ -z "$first" ] && [ "$line" = "first frame drawn" ]; then first=$(date +%s.%N); fi
    done < <("$bin" --frames 2 --data-dir "$work/win" --log-level error 2>/dev/null)
    awk -v a="$start" -v b="$first" -v r="$run" \
      'BEGIN { if (b == "") printf "window first frame %d: none\n", r; else printf "window first frame %d: %7.0f ms\n", r, (b - a) * 1000 }'
  done
  kill "$xvfb_pid" 2>/dev/null || true
fi
