#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz, each seeded from the test fixtures and packaged assets.
#   fuzz/run.sh                      15 s per target (what CI runs)
#   fuzz/run.sh --seconds 600        a longer run
#   fuzz/run.sh --runs 10000000 --jobs 4   a fixed number of executions, spread over 4 processes
# A crash leaves its input in build/fuzz/findings/<target>/ and makes the script exit non-zero;
# that input belongs in the target's test table.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=15 runs="" jobs=1 only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    *) echo "usage: fuzz/run.sh [--seconds N | --runs N] [--jobs N] [--only TARGET]" >&2; exit 2 ;;
  esac
done
root=$(pwd)
build="$root/build/fuzz"

# Seeds per target: files (globs) that hold the format.
declare -A SEEDS=(
  [chart_compact]="tests/fixtures/charts/compact_*.json"
  [chart_long]="tests/fixtures/charts/long_*.json tests/fixtures/charts/tempo_*.json assets/Level/*.json"
  [song_catalogue]="assets/SongData*.json"
  [remote_config_values]="tests/fixtures/services/remote_config*.json"
  [remote_config_cache]="tests/fixtures/services/remote_config*.json"
  [touch_script]="tests/fixtures/input/*.txt"
  [atlas_xml]="tests/fixtures/gfx/*.xml"
  [animator_controller]="tests/fixtures/anim/*.json"
  [stage_json]="assets/maps/*.json tests/fixtures/res/a/data/*.json tests/fixtures/res/a/templates/*.json"
  [preference_texts]="tests/fixtures/store/*"
  [backend_answers]="tests/fixtures/online/*.json"
  [content_bundle]="tests/fixtures/res/*.zip"
  [video_probe]="tests/fixtures/services/*.avi"
)

failed=0 passedCount=0 failedCount=0
for target in "${!SEEDS[@]}"; do
  [ -n "$only" ] && [ "$only" != "$target" ] && continue
  exe="$build/fuzz/fuzz_$target"
  [ -x "$exe" ] || { echo "fuzz: $exe is missing (cmake --preset fuzz && cmake --build --preset fuzz)" >&2; exit 2; }
  corpus="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  # shellcheck disable=SC2086
  for seed in ${SEEDS[$target]}; do [ -f "$seed" ] && cp -n "$seed" "$corpus/"; done
  args=(-artifact_prefix="$findings/" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  if [ -n "$runs" ]; then
    # With several jobs each process does its share; -runs counts one process's executions.
    args+=(-runs=$(( runs / jobs )))
  else
    args+=(-max_total_time="$seconds")
  fi
  [ "$jobs" -gt 1 ] && args+=(-jobs="$jobs" -workers="$jobs")
  log="$build/findings/$target.log"
  echo "fuzz: $target"
  # Jobs write fuzz-<n>.log into the working folder: the findings folder, read below.
  if ! (cd "$build/findings" && "$exe" "${args[@]}" "$corpus") >"$log" 2>&1; then
    echo "fuzz: $target FAILED, see $log and $findings/" >&2
    failed=1
    failedCount=$((failedCount + 1))
  else
    passedCount=$((passedCount + 1))
  fi
  # One process reports in its own log; with jobs, each job in its fuzz-<n>.log.
  stats=("$log")
  [ "$jobs" -gt 1 ] && stats=("$build/findings"/fuzz-*.log)
  cat "${stats[@]}" 2>/dev/null | grep "stat::number_of_executed_units" |
    awk -v t="$target" '{n+=$2} END {print "fuzz: " t " executions: " n+0}' || true
  cat "$build/findings"/fuzz-*.log >>"$log" 2>/dev/null || true
  rm -f "$build/findings"/fuzz-*.log
done
echo "fuzz: $passedCount passed, $failedCount failed"
exit $failed
