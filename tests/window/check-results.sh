#!/usr/bin/env bash
# Window check of the result screens, with real clicks:
#  1. Story, Lantern Walk in automatic play (jumped to its end): the result reveals its lines, its
#     coins and its items (result.png); Next starts the week's next song, Paper Kites.
#  2. Story, Paper Kites, the last song of week 1: Next opens the week-clear panel (week-clear.png),
#     whose Continue credits the week bonus once.
#  3. Free play, Paper Kites played by nobody: the health runs out, the game-over screen shows
#     (game-over.png) and waits; its Next leads to the revive offer, "No thanks" to the lost result
#     (lost.png).
#
# usage: tests/window/check-results.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-results}"
check_name="window results"
. "$(dirname "$0")/lib.sh"

# Gacha items are won from the second song of the list on, with the gacha switched on.
echo '{"GACHASE": 1}' >"$out/remote-config.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote-config.json"
start_display

# --- 1. A won story song: the reveal, then Next ----------------------------------------------
echo 't=2.0 seek 63.0' >"$out/end-lantern.txt"
start_game --song lantern-walk --story --autoplay --touches "$out/end-lantern.txt" --ads none \
  --result-json "$out/result.json"
find_window
wait_log "scene 'GameResult' loaded" 45
wait_log "result: revealed" 15
shot result
python3 - "$out/result.json" <<'PY' || fail "the result record lacks the coins or the items: $(tr -d '\n' <"$out/result.json")"
import json, sys
r = json.load(open(sys.argv[1]))
print("window results: %s, %d coins, items %s" % (r["result"], r["coins"], r["items"]))
sys.exit(0 if r["result"] == "WIN" and r["coins"] > 0 and len(r["items"]) == 1 else 1)
PY
click 0.805 0.799 # Next
wait_log "result: next song paper-kites" 10
wait_log "scene 'Game' loaded" 30 2
sleep 1
shot next-song
stop_game

# --- 2. The last song of a week: the week-clear panel -----------------------------------------
echo 't=2.0 seek 66.0' >"$out/end-kites.txt"
start_game --song paper-kites --story --autoplay --touches "$out/end-kites.txt" --ads none
find_window
wait_log "scene 'GameResult' loaded" 45
sleep 1
click 0.805 0.799 # Next
wait_log "week clear: week 1" 10
shot week-clear
click 0.5 0.852 # Continue
wait_log "result: week 1 cleared" 10
sleep 0.5
click 0.5 0.852 # a second press on the way out credits nothing
sleep 1
stop_game
[ "$(grep -cF "result: week 1 cleared" "$log")" -eq 1 ] || fail "the week bonus was credited more than once"

# --- 3. A lost game: game over, the revive offer, the result ------------------------------------
echo 't=1.0 seek 14.0' >"$out/jump.txt"
start_game --song paper-kites --touches "$out/jump.txt" --ads none
find_window
wait_log "game over screen shown" 45
sleep 1.8 # the character slides in, then Next grows in
shot game-over
click 0.5 0.790 # Next
wait_log "game over: next" 5
wait_log "revival offered" 5
click 0.5 0.638 # No thanks
wait_log "scene 'GameResult' loaded" 20
wait_log "result: revealed" 15
shot lost
stop_game

echo "window results: passed in $((SECONDS - started)) s; screenshots in $out"
