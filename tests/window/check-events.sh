#!/usr/bin/env bash
# Window check of the week event. A headless run in the same data folder first clears the event's
# week 0 (its Next button, the song in automatic play, the result's Next), which takes a minute of
# music in a window. Then, in the window, with real clicks: mode select's Event button, the event
# screen with week 0's rewards ready, the reward row claimed (the received panel, then the screen
# built again), and Next starting week 1's song in the event's game scene. Asserts from the logs
# and the data; screenshots: event.png, received.png, claimed.png, week1.png.
#
# usage: tests/window/check-events.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-events}"
check_name="window events"
. "$(dirname "$0")/lib.sh"
mkdir -p "$out"
rm -rf "$out/data"

# Week 0 cleared headless: the event's Next plays it, the result's Next leads back to the event.
{
  echo "t=1 click EventNextButton"
  for t in $(seq 60 2 110); do echo "t=$t click NextButton"; done
  echo "t=112 quit"
} >"$out/clear-week0.txt"
"$exe" --headless --scene lantern-festival --frames 0 --autoplay --ui-script "$out/clear-week0.txt" \
  --data-dir "$out/data" --log-level debug >"$out/headless.log" 2>&1 || fail "the headless run of week 0 failed"
grep -qF "event lantern-festival: playing week 0 (lantern-walk)" "$out/headless.log" || fail "week 0 did not start"
grep -qF "result: back to lantern-festival" "$out/headless.log" || fail "week 0's result did not lead back"
grep -qF "rewards of week 0 received" "$out/headless.log" && fail "the headless run claimed the rewards"

start_display
start_game --scene ModeSelect4
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 1

click 0.5 0.809 # Event
wait_log "scene 'lantern-festival' loaded" 20
wait_log "event lantern-festival: 4 rows, week 1 of 1" 10
sleep 2.5
shot event

click 0.5 0.525 # week 0's reward row, lit
wait_log "event lantern-festival: rewards of week 0 received" 10
sleep 0.5
shot received
wait_log "event lantern-festival: 4 rows, week 1 of 1" 10 2
sleep 2.5
shot claimed

click 0.766 0.807 # Next
wait_log "event lantern-festival: playing week 1 (paper-kites)" 10
wait_log "scene 'GameEventMode' loaded" 45
sleep 2
shot week1
stop_game

[ "$(grep -cF "rewards of week 0 received" "$log")" -eq 1 ] || fail "week 0's rewards were claimed more than once"
echo "window events: passed in $((SECONDS - started)) s; screenshots in $out"
