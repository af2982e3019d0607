#!/usr/bin/env bash
# Window check of the stage effects and the screen fitting, with real X input.
#  1. Lantern Walk in automatic play: the stage's turning star, swaying coin and health lantern
#     show (stage.png); a mouse click on the star presses that tappable sprite (a haptic pulse,
#     no note judged for it) and lets go (tapped.png).
#  2. The window is resized by hand: the screens' canvas helper reports the new size and the play
#     field stays letterboxed and whole (resized.png).
#  3. Lantern Walk on hard, jumped to just before its storm: the storm stage arrives with its
#     camera shake and its random lightning (storm.png).
#  4. The home screen: a click on a button plays the button sound (home.png).
#
# usage: tests/window/check-effects.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-effects}"
check_name="window effects"
. "$(dirname "$0")/lib.sh"

start_display

# --- 1. Stage decorations and a tap on the star ------------------------------------------------
start_game --song lantern-walk --autoplay
find_window
wait_log "[GameUI] count: go" 60
sleep 1.5
shot stage
# The star sits at a fifth of the width and three tenths of the height of the screen.
xdotool mousemove --window "$window" "$(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^WIDTH=/ { printf "%d", $2 * 0.2 }')" "$(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^HEIGHT=/ { printf "%d", $2 * 0.3 }')"
sleep 0.2
xdotool mousedown 1
wait_log "tap sprite 'lantern' pressed" 10
wait_log "haptics: medium impact pulse" 5
sleep 0.3
xdotool mouseup 1
sleep 0.3
shot tapped

# --- 2. A resize by hand ------------------------------------------------------------------------
xdotool windowsize "$window" 900 700
wait_log "CanvasHelper :: resolution changed" 10
sleep 1
shot resized
stop_game
cp "$log" "$out/stage.log"

# --- 3. The storm arrives -----------------------------------------------------------------------
cat >"$out/storm.txt" <<'TXT'
t=3.0 seek 28.0
TXT
start_game --song lantern-walk --difficulty 2 --autoplay --touches "$out/storm.txt"
find_window
wait_log "camera shake: 0.70s at 0.70" 60
sleep 0.2
shot storm
stop_game
cp "$log" "$out/storm.log"

# --- 4. A button's sound ------------------------------------------------------------------------
start_game
find_window
wait_log "scene 'Home' loaded" 60
sleep 0.5
shot home
click 0.5 0.590 # the Settings button: its sound plays as the settings open
wait_log "sounds se_bt" 10
sleep 0.3
shot home-clicked
stop_game
echo "window effects: passed in $((SECONDS - started)) s; screenshots in $out"
