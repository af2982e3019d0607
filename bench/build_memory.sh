#!/usr/bin/env bash
# Peak memory and wall time of a sanitizer build from a clean clone, the way ./test.sh builds it.
# The peak is the largest sum of resident memory over every process of the build at once (sampled
# twice a second), which is what decides whether a machine runs out: /usr/bin/time reports only the
# largest single process.
#   bench/build_memory.sh [SHARED|STATIC] [cold|warm]
# cold builds without the compiler cache (a newcomer's first build); warm keeps it (what is left is
# mostly the links).
set -euo pipefail
kind="${1:-SHARED}"
cache="${2:-cold}"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/build-memory.XXXXXX")"
trap 'rm -rf "$work"' EXIT
git clone -q "$here" "$work/src"
cd "$work/src"
if [ "$cache" = cold ]; then
  export CCACHE_DISABLE=1
  unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
fi
cmake --preset asan -DOSTREBAY_LIBRARY_KIND="$kind" >/dev/null
start=$(date +%s)
setsid cmake --build --preset asan >"$work/build.log" 2>&1 &
pid=$!
sid=$(ps -o sid= -p "$pid" | tr -d ' ' || true)
peak=0
while kill -0 "$pid" 2>/dev/null; do
  [ -z "$sid" ] && sid=$(ps -o sid= -p "$pid" | tr -d ' ' || true)
  now=$(ps -e -o sid=,rss= | awk -v s="$sid" '$1 == s { t += $2 } END { print t + 0 }')
  [ "$now" -gt "$peak" ] && peak=$now
  sleep 0.5
done
rc=0
wait "$pid" || rc=$?
end=$(date +%s)
printf 'build %s %s: exit %d, %d s, peak %.1f GB resident over all processes\n' \
  "$kind" "$cache" "$rc" $((end - start)) "$(echo "$peak / 1048576" | bc -l)"
[ "$rc" -eq 0 ] || tail -20 "$work/build.log"
exit "$rc"
