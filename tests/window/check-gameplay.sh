#!/usr/bin/env bash
# Window check of the song's stage events and of the revive offer, with real X input.
#  1. Paper Kites in automatic play; the touch timeline jumps to its lyric and to its first drop.
#     Screenshots: before (events-start.png), the lyric (events-lyric.png), the drop's zoom
#     (events-drop.png). The log must show the events fired and the stage zoomed.
#  2. Paper Kites played by nobody: the health runs out, the loss is replayed, the revive offer (free
#     for a new player's first loss) is taken with the R key (offer.png, revived.png), play resumes
#     rewound; the next loss's offer asks for an ad and is turned down with a mouse click on
#     "No thanks"; the result is a loss.
#
# usage: tests/window/check-gameplay.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-gameplay}"
check_name="window gameplay"
. "$(dirname "$0")/lib.sh"

start_display

# --- 1. Stage events --------------------------------------------------------------------------
cat >"$out/jumps.txt" <<'TXT'
t=4.0 seek 14.0
t=9.0 seek 24.5
TXT
start_game --song paper-kites --autoplay --touches "$out/jumps.txt"
find_window
wait_log "chart event 'Add Camera Zoom-0.015-0.03' fired" 40
shot events-start
wait_log "chart event 'makeLuaText-paper kites over the hill' fired" 30
sleep 0.6
shot events-lyric
wait_log "chart event 'Add Camera Zoom-0.25-0' fired" 30
sleep 0.5
shot events-drop
stop_game
grep -qF "play command (line 1): seek" "$log" || fail "the seek line of the touch timeline was not run"
cp "$log" "$out/events.log"

# --- 2. Revive offer --------------------------------------------------------------------------
# The second launch on this data folder would put an interstitial before the result (its own
# check is check-flow.sh); this one is about the revival, so no ads.
start_game --song paper-kites --result-json "$out/result.json" --ads none
find_window
wait_log "pre-game-over: replay of reason 1" 60
wait_log "revival offered" 30
sleep 0.5
shot offer
xdotool key --window "$window" r
wait_log "revival: free" 10
wait_log "revival: rewound 2.00s" 15
sleep 0.3
shot revived
wait_log "revival offered" 60 2
sleep 0.5
shot offer-again
# "No thanks": declined at once by the click, before the offer's three seconds run out.
click 0.5 0.638
wait_log "revival: offer declined" 2
wait_log "scene 'GameResult' loaded" 20
for _ in $(seq 50); do [ -s "$out/result.json" ] && break; sleep 0.1; done
shot result
stop_game
grep -q '"result": "LOSE"' "$out/result.json" || fail "the result is not a loss: $(tr -d '\n' <"$out/result.json")"
echo "window gameplay: passed in $((SECONDS - started)) s; screenshots in $out"
