#!/usr/bin/env bash
# Every window check against one executable: the main road (smoke.sh), then each check-*.sh. Each
# check has its own display and data folder under OUT_DIR/<name>, so they run side by side, as
# many at once as the machine's cores and memory hold. A check's own output goes to
# OUT_DIR/<name>.txt (shown here when it fails); its log and screenshots stay in OUT_DIR/<name>.
# The results come as one table, in the checks' order, with each one's seconds.
#
# usage: tests/window/all.sh [EXECUTABLE [OUT_DIR]]
#   WINDOW_JOBS=N   checks at once (default: from the cores and the available memory; 1 runs them
#                   one after another)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exe="${1:-}"
out="${2:-$here/../../build/window}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

names=(smoke)
scripts=("$here/smoke.sh")
for check in "$here"/check-*.sh; do
  [ -e "$check" ] || continue
  name="$(basename "$check" .sh)"
  names+=("${name#check-}")
  scripts+=("$check")
done
count=${#names[@]}

# A sanitizer game process holds up to about 1.7 GB (five checks at once peaked at 6.9 GB with
# their displays) and keeps one to two cores busy (software rendering at the frame rate, the lane
# player's screen grabs): a check per two cores idle now, and never more than the memory free now
# holds at 1.5 GB a check. A check waits for its game within fixed times, so a machine busy with
# other work runs fewer at once.
idle_cores() {
  local a b
  a=($(head -n1 /proc/stat)) || return 1
  sleep 1
  b=($(head -n1 /proc/stat)) || return 1
  awk -v n="$(nproc)" -v idle=$(((b[4] + b[5]) - (a[4] + a[5]))) \
    -v all=$(($(IFS=+; echo "$((${b[*]:1}))") - $(IFS=+; echo "$((${a[*]:1}))"))) \
    'BEGIN { printf "%d", (all > 0 ? n * idle / all : n) }'
}
jobs="${WINDOW_JOBS:-}"
if [ -z "$jobs" ]; then
  cores="$(idle_cores 2>/dev/null || nproc 2>/dev/null || echo 2)"
  free_mb="$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || echo 2048)"
  jobs=$((cores / 2))
  [ "$jobs" -le $((free_mb / 1536)) ] || jobs=$((free_mb / 1536))
fi
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1
[ "$jobs" -le "$count" ] || jobs=$count

# The longest checks start first (their seconds from the last run here), so that the last to end
# is a short one.
order=()
timings="$out/.seconds"
if [ -f "$timings" ]; then
  while read -r _ name; do
    for i in "${!names[@]}"; do [ "${names[$i]}" = "$name" ] && order+=("$i"); done
  done < <(sort -rn "$timings")
fi
for i in "${!names[@]}"; do
  case " ${order[*]-} " in *" $i "*) ;; *) order+=("$i") ;; esac
done

pid_of_slot=() started_at=()
result=() seconds=()
began=$SECONDS
# Stopped from outside, the checks end too (each one's own exit stops its game and display).
trap '[ ${#pid_of_slot[@]} -eq 0 ] || kill "${pid_of_slot[@]}" 2>/dev/null; exit 130' INT TERM
echo "window checks: $count, $jobs at once; output in $out"

# Waits for one running check to end and records it.
reap() {
  local done_pid status=0 i
  wait -n -p done_pid "${pid_of_slot[@]}" || status=$?
  for i in "${!pid_of_slot[@]}"; do
    [ "${pid_of_slot[$i]}" = "$done_pid" ] || continue
    unset "pid_of_slot[$i]"
    seconds[i]=$((SECONDS - started_at[$i]))
    if [ "$status" -eq 0 ]; then result[i]=passed; else result[i]="FAILED ($status)"; fi
    echo "  ${names[$i]}: ${result[$i]} in ${seconds[$i]} s"
  done
}

for i in "${order[@]}"; do
  while [ "${#pid_of_slot[@]}" -ge "$jobs" ]; do reap; done
  started_at[i]=$SECONDS
  "${scripts[$i]}" "$exe" "$out/${names[$i]}" >"$out/${names[$i]}.txt" 2>&1 </dev/null &
  pid_of_slot[i]=$!
done
while [ "${#pid_of_slot[@]}" -gt 0 ]; do reap; done

failed=0
: >"$timings"
for i in "${!names[@]}"; do
  echo "${seconds[$i]} ${names[$i]}" >>"$timings"
  if [ "${result[$i]}" != passed ]; then
    failed=$((failed + 1))
    echo "--- ${names[$i]}: ${result[$i]}; its output ($out/${names[$i]}.txt):"
    tail -n 40 "$out/${names[$i]}.txt"
  fi
done
total=0
printf '\n%-20s %-12s %8s\n' check result seconds
for i in "${!names[@]}"; do
  printf '%-20s %-12s %8s\n' "${names[$i]}" "${result[$i]}" "${seconds[$i]}"
  total=$((total + seconds[i]))
done
echo "window checks: $((count - failed)) passed, $failed failed; $((SECONDS - began)) s wall time ($total s of checks, $jobs at once)"
[ "$failed" -eq 0 ]
