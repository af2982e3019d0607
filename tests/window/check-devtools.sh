#!/usr/bin/env bash
# Window check of developer mode, driven with real X keys and clicks:
#   1. home in developer mode: F1 opens the console; "dsc 4321" typed and Return sets the coins,
#      which the home's counter shows at once (console.png, home-coins.png); a bad line is answered
#      in the console (console-error.png);
#   2. a song played: the debug panel and the song-time slider are on the game's HUD; a drag of the
#      slider to its middle seeks the playing song there (game-seek.png); End song ends it;
#   3. the same song without the switch: no console on F1, no panel (normal.png).
#
# usage: tests/window/check-devtools.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-devtools}"
check_name="devtools check"
. "$(dirname "$0")/lib.sh"

# Fractions of the window (the portrait layout, 640 x 1137).
SLIDER_Y=0.151
SLIDER_LEFT=0.25
SLIDER_MIDDLE=0.5
DEBUG_BUTTON="0.063 0.151"
END_SONG="0.891 0.552"

# Drags with the mouse sideways at height Y from X0 to X1 (fractions of the window).
hdrag() {
  local geometry w h
  geometry="$(xdotool getwindowgeometry --shell "$window")"
  w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
  h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
  local y
  y="$(awk -v f="$1" -v s="$h" 'BEGIN { printf "%d", f * s }')"
  xdotool mousemove --window "$window" "$(awk -v f="$2" -v s="$w" 'BEGIN { printf "%d", f * s }')" "$y" mousedown 1
  for k in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" \
      "$(awk -v a="$2" -v b="$3" -v k="$k" -v s="$w" 'BEGIN { printf "%d", (a + (b - a) * k / 8) * s }')" "$y"
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
}

# Types a line into the focused window and presses Return.
type_line() {
  xdotool type --delay 40 "$1"
  sleep 0.2
  xdotool key Return
  sleep 0.5
}

start_display
no_first_song_config
start_game --dev
wait_log "scene 'Home' loaded" 60
find_window
shot home
xdotool key F1
wait_log "debug console: open" 10
sleep 0.3
type_line "dsc 4321"
wait_log "coins shown: 4321" 10
shot console
type_line "dsc lots"
sleep 0.3
shot console-error
xdotool key F1
sleep 0.5
shot home-coins

# 2. A song in developer mode: the panel and the slider on the HUD.
free_play_song kites
click $CARD_PLAY
wait_log "scene 'Game' loaded" 30
wait_log "[GameUI] count: go" 30
sleep 2
shot game-dev
hdrag $SLIDER_Y $SLIDER_LEFT $SLIDER_MIDDLE
wait_log "debug time bar: seek to" 10
sleep 1
shot game-seek
grep -qF "sliderTime value changed from 0 to 0.5" "$log" || fail "the slider's release did not seek to its middle"
click $DEBUG_BUTTON
sleep 0.5
shot game-panel
click $END_SONG
wait_log "scene 'GameResult' loaded" 30
sleep 1
shot result
stop_game

# 3. Without the switch: F1 opens nothing, the game scene has no panel.
start_game
wait_log "scene 'Home' loaded" 60
find_window
xdotool key F1
sleep 0.8
shot normal
grep -qF "debug console: open" "$log" && fail "F1 opened the console without developer mode"
grep -qF "coins shown: 4321" "$log" || fail "the coins set in the console were not kept"
free_play_song kites 1
click $CARD_PLAY
wait_log "[GameUI] count: go" 30
sleep 1
shot normal-game
stop_game
