#!/usr/bin/env bash
# Window check of the shooting mode, with real mouse clicks, drags and keys: mode select's Shooting
# opens its song list (list.png); the Gun button opens the gun picker, > shows the next gun
# (picker.png) and a rewarded ad makes it the current gun; the weapon panel shows a tapped weapon
# with its name and price (weapons.png); a found song's Play starts the game with
# that gun in hand in the next run, its sight on the blinking line (play.png); the mouse held down and dragged to
# the left shoots the notes the sight meets (drag.png); held in the middle it holds a long note
# (hold.png); Right steps the sight a lane and Space shoots (keys.png); the song ends in the result
# (result.png).
#
# usage: tests/window/check-shooting.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-shooting}"
check_name="window shooting"
check_budget=220
. "$(dirname "$0")/lib.sh"

mkdir -p "$out"
rm -rf "$out/data"
# The mode opens with story progress; the unlock week -1 opens it from the start. The first run
# keeps the configuration for the second, whose mode select reads it before its first frame.
echo '{"IGTSGIFT": 0, "SGMUW": -1}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game --scene Home --frames 120 --ads none
wait "$game_pid" || true
game_pid=""

start_game --scene ModeSelect4 --ads rewarded
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode locker 'ShootingButton': unlock week -1, open" 10
sleep 0.5
click 0.148 0.633 # Shooting
wait_log "scene 'LevelSelectShottingGame' loaded" 30
sleep 1
shot list

# The gun picker: the next gun, chosen by a rewarded ad.
click 0.827 0.055 # Gun
sleep 0.8
click 0.922 0.448 # >
sleep 0.5
shot picker
click 0.5 0.764 # Watch ad to use
wait_log "[Ads] rewarded shown" 10
for _ in $(seq 1 100); do
  grep -qF "gun picker: current gun 'gun-2'" "$log" && break
  sleep 0.1
done
if ! grep -qF "gun picker: current gun 'gun-2'" "$log"; then
  sleep 3.2
  click 0.906 0.123 # the ad's close button
fi
wait_log "gun picker: current gun 'gun-2'" 15
sleep 0.5
click 0.5 0.843 # Close
sleep 0.5

# The weapon panel opens on the gun in use; a tap on the priced third weapon shows it, placed as
# its gun says, with its name and price (weapons.png).
click 0.81 0.163 # Weapons
wait_log "weapon panel: showing 'gun-2'" 10
click 0.853 0.615 # gun 3
wait_log "weapon panel: showing 'gun-3'" 10
sleep 0.5
shot weapons
stop_game

# The chosen gun is kept for the next run, which plays without ads (a game over would otherwise
# revive by ad after ad).
start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 0.5
click 0.148 0.633 # Shooting
wait_log "scene 'LevelSelectShottingGame' loaded" 30
sleep 1

click 0.5 0.167 # the search box
sleep 0.2
xdotool type --delay 120 "kites"
wait_log "song list: tab 3, 1 rows for 'kites'" 10
sleep 0.3
click 0.826 0.456 # the found row's Play
wait_log "shooting song card: start 'paper-kites'" 10
wait_log "scene 'ShottingGame' loaded" 45
wait_log "gun 'gun-2' in hand" 30
wait_log "[GameUI] count: go" 30
sleep 1.5
shot play

geometry="$(xdotool getwindowgeometry --shell "$window")"
w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }

# A mouse drag: pressed low in the middle, drawn to the left and held there.
xdotool mousemove --window "$window" "$(px 0.5 "$w")" "$(px 0.75 "$h")" mousedown 1
for f in 0.45 0.4 0.35 0.3 0.25; do
  xdotool mousemove --window "$window" "$(px "$f" "$w")" "$(px 0.75 "$h")"
  sleep 0.05
done
for _ in $(seq 1 60); do
  grep -qE "shooting: shot lane 0" "$log" && break
  sleep 0.1
done
grep -qE "shooting: shot lane 0" "$log" || fail "the sight dragged to the left shot no note of the left lane"
# Taken in the background: converting it on a loaded machine outlasted the gap before the next
# hold, which the sight then reached too late.
shot drag &
drag_shot=$!

# Back to just left of the middle, held: the inner left lane's notes, and their holds, are shot.
# One move: the aim follows the finger's distance from where it went down, and on a loaded machine
# five separate moves arrived after the hold's head had passed.
xdotool mousemove --window "$window" "$(px 0.45 "$w")" "$(px 0.75 "$h")"
for _ in $(seq 1 200); do
  grep -qF "(hold)" "$log" && break
  sleep 0.1
done
sleep 0.3
shot hold
grep -qF "(hold)" "$log" || fail "no hold note was held"
xdotool mouseup 1
sleep 0.5
grep -qF "shooting: hold released" "$log" || fail "lifting the button did not let the hold go"

# The keyboard: Right steps the sight a lane, Space holds the trigger.
xdotool key --window "$window" Right
wait_log "gun: sight on lane" 5
xdotool key --window "$window" Right
before="$(grep -c "shooting: shot lane" "$log" || true)"
xdotool keydown --window "$window" space
sleep 3
shot keys
xdotool keyup --window "$window" space
after="$(grep -c "shooting: shot lane" "$log" || true)"
[ "$after" -gt "$before" ] || fail "Space shot nothing"

# The misses may end the song first: the game-over screen waits for Space (Next).
answered=0
for _ in $(seq 1 150); do
  grep -qF "scene 'GameResult' loaded" "$log" && break
  shown="$(grep -cF "game over screen shown" "$log" || true)"
  if [ "$shown" -gt "$answered" ]; then
    sleep 0.3
    xdotool key --window "$window" space
    answered=$shown
  fi
  sleep 1
done
wait_log "scene 'GameResult' loaded" 60
sleep 3
shot result
stop_game

wait "$drag_shot"
echo "window shooting: passed in $((SECONDS - started)) s; screenshots in $out"
