#!/usr/bin/env bash
# Window check of the food mode, with real mouse clicks: mode select's "Food Mode" opens the run on
# its row of covered plates, the mode's own player standing below them (plates.png); the first plate
# is clicked open and its excerpt plays itself, the stage small behind the player and its opponent
# standing in the opened plate (playing.png); the won plate shows its dish (dish.png), a click eats
# it and the health grows (eaten.png); the second plate is opened, won and eaten the same way. In
# the third excerpt a stream of lane-key presses beside the automatic play's hits empties the
# health, and the run ends on the food result with its two lines and Replay and Home only
# (result.png). Asserts from the log, among them the lantern stage's own dish on its plate.
#
# usage: tests/window/check-food.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-food}"
check_name="window food"
# Three excerpts of up to 30 s each, played in real time.
check_budget=260
. "$(dirname "$0")/lib.sh"

FOOD_MODE="0.149 0.544"
DISK0="0.222 0.160"
DISK1="0.5 0.160"
DISK2="0.778 0.160"

mkdir -p "$out"
rm -rf "$out/data"
# No revive offer: the first emptied health ends the run.
echo '{"IGTSGIFT": 0, "NUMREVIVAL": 0}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game --ads none --autoplay
wait_log "scene 'Home' loaded" 60
find_window
click $HOME_START
wait_log "scene 'ModeSelect4' loaded" 30
mode_buttons
sleep 1
shot modes
click $FOOD_MODE
wait_log "food: ready, 3 plates" 40
sleep 0.5
shot plates

click $DISK0
wait_log "food: Disk0 opened" 10
wait_log "food: excerpt" 30
sleep 8
shot playing
wait_log "food: Disk0 won, dish served" 60
sleep 0.5
shot dish
click $DISK0
wait_log "food: Disk0 eaten" 10
wait_log "food: health 15 ->" 5
sleep 0.3
shot eaten
sleep 3

click $DISK1
wait_log "food: Disk1 opened" 10
wait_log "food: Disk1 won, dish served" 70
sleep 0.5
click $DISK1
wait_log "food: Disk1 eaten" 10
wait_log "food: health" 5 2
sleep 3

click $DISK2
wait_log "food: Disk2 opened" 10
wait_log "food: excerpt" 30 3
for _ in $(seq 1 400); do
  grep -qF "food result:" "$log" && break
  xdotool key --window "$window" d
  sleep 0.1
done
wait_log "food result: 2 plates (best 2)" 20
wait_log "result: offers replay and home only" 5
sleep 3.5
shot result
lantern=$(grep -oE "food: Disk[0-9] dealt lantern-walk" "$log" | head -1 | grep -oE "Disk[0-9]" || true)
[ -n "$lantern" ] || fail "no plate was dealt the lantern stage"
grep -qF "food: $lantern serves sprites/foods/mooncake.png" "$log" || fail "the lantern stage's plate did not serve its own dish"
echo "$check_name: $(grep -F "food: health" "$log" | tr '\n' ' ')"
stop_game
echo "$check_name: ok"
