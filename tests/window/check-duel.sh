#!/usr/bin/env bash
# Window check of the two-player duel, with real clicks: mode select's Duel opens the duel list
# (list.png), a card's Play opens the character choice (detail.png), the second character is taken
# for Player 1 and the duel starts: the screen is split, the top half mirrored (duel.png); taps on
# the bottom and on the top half each act on their own half (taps.png); at the song's end the duel
# result shows the outcome and both players (result.png), and Back returns to the duel list
# (back.png).
#
# usage: tests/window/check-duel.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-duel}"
check_name="window duel"
check_budget=170
. "$(dirname "$0")/lib.sh"

mkdir -p "$out"
rm -rf "$out/data"
# The duel opens with story progress; the unlock week -1 opens it from the start. The first run
# keeps the configuration for the second, whose mode select reads it before its first frame.
echo '{"IGTSGIFT": 0, "TFMUW": -1}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game --scene Home --frames 120 --ads none
wait "$game_pid" || true
game_pid=""

start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode locker 'TwoRallekButton': unlock week -1, open" 10
sleep 0.5
click 0.148 0.810 # Duel
wait_log "mode select: sub-screen 'TwoRallek'" 10
sleep 0.8
shot list
click 0.5 0.167 # the search box
sleep 0.2
xdotool type --delay 120 "tut"
wait_log "song list: tab 3, 1 rows for 'tut'" 10
sleep 0.3
click 0.826 0.456 # the found card's Play
sleep 0.8
shot detail
click 0.719 0.421 # the second character is Player 1's
sleep 0.3
click 0.5 0.738 # Play
wait_log "duel song card: start 'tutorial', player 1 on the opponent side" 10
wait_log "scene 'GameTwoRallek' loaded" 45
wait_log "[GameUI] count: go" 30
sleep 3
shot duel
# Taps on both halves, lanes 1 and 2: each is a hit or a wrong tap of its own half.
for _ in 1 2 3 4 5 6; do
  click 0.375 0.869
  sleep 0.15
  click 0.625 0.131
  sleep 0.15
done
shot taps
grep -qE "duel: (P[12] hit lane [0-9]|wrong tap in lane [0-9]) on the bottom half" "$log" || fail "no tap acted on the bottom half"
grep -qE "duel: (P[12] hit lane [0-9]|wrong tap in lane [0-9]) on the top half" "$log" || fail "no tap acted on the top half"
wait_log "duel over: " 90
wait_log "scene 'TwoRallekGameResult' loaded" 30
sleep 3
shot result
click 0.5 0.899 # Back
wait_log "mode select: sub-screen 'TwoRallek'" 30 2
sleep 1
shot back
stop_game

echo "window duel: passed in $((SECONDS - started)) s; screenshots in $out"
