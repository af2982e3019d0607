#!/usr/bin/env bash
# Window check of landscape free play, with real clicks and keys: mode select's free play opens
# its landscape list (landscape-list.png), a search finds the tutorial, its Play opens the tap-area
# picker (picker.png), the right-hand set is chosen and played: the window turns to a landscape
# shape (landscape-game.png), the lane keys press on the player's set (landscape-keys.png), Escape
# pauses (landscape-pause.png) and Exit returns to the landscape list in portrait (back.png). A
# second launch plays the left-hand set in automatic play to the result, which is portrait again
# (result.png). A third launch switches the tutorial's card to Rise (rise-card.png): after the
# picker it plays the landscape list's rising notes upright (rise-game.png), the lane keys pressed
# by lane_player.py on the arrows coming up, to the result (rise-result.png). The display is tall
# and narrow: the turned window stays on it whole.
#
# usage: tests/window/check-landscape.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-landscape}"
check_name="window landscape"
# The third launch plays the tutorial through with the lane player.
check_budget=220
. "$(dirname "$0")/lib.sh"

# Landscape when the window is wider than high; either way the whole window is on the screen.
expect_shape() {
  local geometry w h x y screen_w screen_h
  read -r screen_w screen_h < <(xdotool getdisplaygeometry)
  for _ in $(seq 50); do
    geometry="$(xdotool getwindowgeometry --shell "$window")"
    w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
    h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
    x="$(echo "$geometry" | sed -n 's/^X=//p')"
    y="$(echo "$geometry" | sed -n 's/^Y=//p')"
    if { [ "$1" = landscape ] && [ "$w" -gt "$h" ]; } || { [ "$1" = portrait ] && [ "$w" -lt "$h" ]; }; then
      [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] ||
        fail "the $1 window ${w}x${h} at $x,$y runs off the ${screen_w}x${screen_h} screen"
      return 0
    fi
    sleep 0.1
  done
  fail "the window is ${w}x${h}, not $1"
}

# From the landscape list: search the tutorial, open the picker on its card, choose a set, play.
play_tutorial() {
  click 0.5 0.167
  sleep 0.2
  xdotool type --delay 120 "tut"
  wait_log "song list: tab 3, 1 rows for 'tut'" 10
  sleep 0.3
  click 0.826 0.456
  sleep 0.6
  shot "$2"
  click "$1" 0.465
  sleep 0.3
  click 0.5 0.667
}

# A tall display, as a phone-shaped monitor: the portrait window nearly fills its height, so
# turned as it is it would be far wider than the display.
start_display 1080x1920x24
start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
expect_shape portrait
click 0.5 0.404
wait_log "mode select: sub-screen 'FreePlay'" 10
sleep 0.3
click 0.891 0.035
wait_log "mode select: sub-screen 'FreePlayLandscape'" 10
wait_log "song list: tab 1, 3 rows" 10 2
sleep 0.5
shot landscape-list
play_tutorial 0.719 picker
wait_log "landscape song row: start 'tutorial' on tap area 2" 10
wait_log "scene 'GameLandscape' loaded" 45
expect_shape landscape
wait_log "[GameUI] count: go" 30
sleep 1.5
shot landscape-game
# D: the left lane of the player's (right-hand) set flashes its press (for 0.12 s), the other set
# stays idle.
xdotool keydown d
sleep 0.03
shot landscape-keys
xdotool keyup d
for key in f j k; do xdotool key --window "$window" --delay 80 "$key"; done
xdotool key --window "$window" Escape
sleep 0.6
shot landscape-pause
click 0.5 0.797 # Exit
wait_log "mode select: sub-screen 'FreePlayLandscape'" 20 2
expect_shape portrait
sleep 0.5
shot back
stop_game

# Automatic play to the end of the song: the result comes up in portrait.
start_game --scene ModeSelect4 --ads none --autoplay
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode select: sub-screen 'FreePlayLandscape'" 10
wait_log "song list: tab 1, 3 rows" 10 2
play_tutorial 0.281 picker-again
wait_log "landscape song row: start 'tutorial' on tap area 1" 10
wait_log "scene 'GameLandscape' loaded" 45
expect_shape landscape
wait_log "scene 'GameResult" 60
expect_shape portrait
sleep 1.5
shot result
stop_game

# The card's Rise (rising notes open for every song here): the landscape list's rising-note game,
# upright, played with the lane keys to its result.
echo '{"ISLOCKNTUP": 0}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"
start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode select: sub-screen 'FreePlayLandscape'" 10
wait_log "song list: tab 1, 3 rows" 10 2
click 0.5 0.167
sleep 0.2
xdotool type --delay 120 "tut"
wait_log "song list: tab 3, 1 rows for 'tut'" 10
sleep 0.3
click 0.309 0.456 # Rise
sleep 0.5
shot rise-card
click 0.826 0.456
sleep 0.6
click 0.281 0.465
sleep 0.3
click 0.5 0.667
wait_log "landscape song row: start 'tutorial' on tap area 1" 10
wait_log "scene 'GameDownToUpLandscape' loaded" 45
expect_shape portrait
python3 "$here/lane_player.py" --rising --no-pause "$window" "$log" 120 >"$out/player.txt" &
player=$!
sleep 10
shot rise-game
wait "$player" || fail "the lane player saw nothing to play: $(cat "$out/player.txt")"
wait_log "scene 'GameResult' loaded" 30
hits="$(grep -c "hit at music" "$log" || true)"
[ "$hits" -gt 0 ] || fail "no rising note was hit by the lane keys"
expect_shape portrait
sleep 1.5
shot rise-result
echo "$check_name: $hits rising notes hit; $(tail -n1 "$out/player.txt")"
stop_game
unset OSTREBAY_REMOTE_CONFIG

echo "window landscape: passed in $((SECONDS - started)) s; screenshots in $out"
