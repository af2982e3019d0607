#!/usr/bin/env bash
# Start-up measurement from outside: wall time from the process start to the first home frame
# (a headless run of one frame, with a fresh data folder and with a used one; and a window under
# Xvfb, timed to its "first frame drawn" line), and the peak
# resident memory of the first launch's road (intro and home, then the tutorial song in automatic
# play), read from /proc as the run goes. Give the executables as arguments (default: the release
# build); several are measured side by side, each in turn on one line:
#   bench/startup_run.sh /tmp/ostrebay-before build/release/app/ostrebay
set -euo pipefail
cd "$(dirname "$0")/.."
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/release/app/ostrebay)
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
  awk -v a="$start" -v b="$end" -v p="$peak" 'BEGIN { printf "  %7.0f ms  peak %6.1f MB", (b - a) * 1000, p / 1024 }'
}

# Milliseconds of one run, timed straight around it (no sampling, which would add its own wait).
timed() {
  local start end
  start=$(date +%s.%N)
  "$@" --log-level error >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "  %7.1f ms", (b - a) * 1000 }'
}

# One line: the label, then each executable's run of the arguments; "$data" is that executable's
# own data folder (data-1, data-2, ...) under DATA.
# The first argument is the measuring function (measure or timed).
each() {
  local how=$1 label=$2 data=$3 i=0
  shift 3
  printf "%s" "$label"
  for bin in "${bins[@]}"; do
    i=$((i + 1))
    "$how" "$bin" "$@" --data-dir "$data-$i"
  done
  echo
}

for run in 1 2 3; do
  rm -rf "$work"/fresh-*
  each timed "first home frame, fresh data $run: " "$work/fresh" --headless --frames 1
  each timed "first home frame, used data  $run: " "$work/fresh" --headless --frames 1
done
rm -rf "$work"/road-*
each measure "road: intro and home (600 frames):  " "$work/road" --headless --frames 600
each measure "road: the tutorial song, autoplay:  " "$work/road" --headless --song tutorial --autoplay

# A window (under Xvfb, SDL's software renderer there) from the process start to the first frame
# on screen ("first frame drawn" on stdout), three times; then the same in a headless run of one
# frame for comparison in this run.
if command -v Xvfb >/dev/null 2>&1; then
  out="$work/window"
  # shellcheck source=../tests/window/lib.sh
  exe="${bins[0]}" . tests/window/lib.sh
  trap 'cleanup; rm -rf "$work"' EXIT
  start_display
  for run in 1 2 3; do
    line="window first frame $run:"
    for bin in "${bins[@]}"; do
      rm -rf "$work/win"
      start=$(date +%s.%N)
      first=""
      while IFS= read -r out_line; do
        if [ -z "$first" ] && [ "$out_line" = "first frame drawn" ]; then first=$(date +%s.%N); fi
      done < <("$bin" --frames 2 --data-dir "$work/win" --log-level error 2>/dev/null)
      line+=$(awk -v a="$start" -v b="$first" \
        'BEGIN { if (b == "") printf "  %7s   ", "none"; else printf "  %7.0f ms", (b - a) * 1000 }')
    done
    echo "$line"
  done
  kill "$xvfb_pid" 2>/dev/null || true
fi
