#!/usr/bin/env bash
# Window check of a stage's clip events and its word puzzle: Paper Kites in automatic play. 24 s in
# its director zooms the stage in, centres it on the partner and asks for "KITE"; the tiles are
# pressed with real mouse clicks where the game says they stand, in the word's order. Screenshots:
# before.png (the stage as it plays), puzzle.png (zoomed and focused, the word's empty slots and
# its shuffled tiles), half.png (two letters found), solved.png (the puzzle gone, zoom and focus
# back). The log must show the events, the word solved and the stage's reward for it.
#
# usage: tests/window/check-text-puzzle.sh [EXECUTABLE [OUT_DIR]]   (OUT_DIR default build/window-text-puzzle)
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-text-puzzle}"
check_name="window text puzzle"
check_budget=150
. "$(dirname "$0")/lib.sh"

start_display
start_game --song paper-kites --autoplay
wait_log "scene 'Game' loaded" 60
find_window
wait_log "[StageRules] 'Cheer' fired" 60
shot before
wait_log "text game: 'KITE' in 10 s" 30
wait_log "text game: tile " 10 4
sleep 1
shot puzzle
grep -qF "stage event SetMapZoom (0.3:0.6)" "$log" || fail "the stage was not zoomed"
grep -qF "stage event FocusStageObject (partner)" "$log" || fail "the stage was not focused on the partner"
# Where each tile stands, as fractions of the window from its top-left corner.
spot() { grep -F "text game: tile $1 at" "$log" | tail -n1 | sed 's/.* at //'; }
n=0
for letter in K I T E; do
  read -r fx fy <<<"$(spot "$letter")"
  [ -n "$fy" ] || fail "no place for the tile $letter"
  click "$fx" "$fy"
  sleep 0.4
  n=$((n + 1))
  [ "$n" -eq 2 ] && shot half
done
wait_log "text game: 'KITE' solved" 10
sleep 2
shot solved
grep -qF "'KITE' wrong tile" "$log" && fail "a click took the wrong tile"
grep -qF "'KITE' out of time" "$log" && fail "the puzzle ran out of time"
grep -qF "stage event AddGameScore (200)" "$log" || fail "the win paid no bonus"
grep -qF "stage event SetMapZoom (0:0.8)" "$log" || fail "the zoom did not go back"
stop_game
echo "window text puzzle: passed in $((SECONDS - started)) s; screenshots before, puzzle, half, solved in $out"
