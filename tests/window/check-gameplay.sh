#!/usr/bin/env bash
# Window check of the song's stage events and of the revive offer, with real X input.
#  1. Paper Kites in automatic play; the touch timeline jumps to its lyric and to its first drop.
#     Screenshots: before (events-start.png), the lyric (events-lyric.png), the drop's zoom
#     (events-drop.png). The log must show the events fired and the stage zoomed.
#  2. Paper Kites played by nobody: the health runs out, the loss is replayed, the revive offer (free
#     for a new player's first loss) is taken with the R key (offer.png, revived.png), play resumes
#     rewound; the next loss's offer asks for an ad and is turned down with a mouse click on
#     "No thanks"; the result is a loss.
#  3. One revival a run: after it, the pause screen's Replay (pause-after-revival.png) starts a new
#     run whose first loss offers a revive again (replay-offer.png).
#  4. The stage's slow motion, then the pause screen's Exit: the menus come at full speed
#     (exit-menus.png).
#
# usage: tests/window/check-gameplay.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-gameplay}"
check_name="window gameplay"
# Four runs, two of them to a loss and beyond.
check_budget=240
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
pass_game_over 30
wait_log "revival offered" 10
sleep 0.5
shot offer
xdotool key --window "$window" r
wait_log "revival: free" 10
wait_log "revival: rewound 2.00s" 15
sleep 0.3
shot revived
pass_game_over 60 2
wait_log "revival offered" 10 2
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
cp "$log" "$out/revival.log"

# --- 3. The pause screen's Replay starts a new run ----------------------------------------------
# One revival a run (remote value): after it, a loss would end the run. Replayed from the pause
# screen, the new run's first loss offers a revive again.
printf '{"NUMREVIVAL": 1}\n' >"$out/one-revival.json"
OSTREBAY_REMOTE_CONFIG="$out/one-revival.json" start_game --song paper-kites --ads none
find_window
pass_game_over 70
wait_log "revival offered" 10
xdotool key --window "$window" r
wait_log "revival: rewound" 15
sleep 3.5 # the count after the rewind, inside the time without damage
xdotool key --window "$window" Escape
wait_log "pause: game paused" 10
sleep 0.3
shot pause-after-revival
click 0.5 0.5615 # Replay
wait_log "scene 'Game' loaded" 20 2
pass_game_over 70 2
wait_log "revival offered" 10 2
sleep 0.5
shot replay-offer
grep -qF "scene 'GameResult' loaded" "$log" && fail "the replayed run ended at its first loss"
stop_game
cp "$log" "$out/replay.log"

# --- 4. Exit from a slowed song ----------------------------------------------------------------
# The stage slows the song at 45 s; the pause screen's Exit in the slow motion leads to the menus
# at full speed.
printf 't=3.0 seek 44.0\n' >"$out/to-slow.txt"
start_game --song paper-kites --autoplay --ads none --touches "$out/to-slow.txt"
find_window
wait_log "chart event 'Slow Motion-2-' fired" 40
xdotool key --window "$window" Escape
wait_log "pause: game paused" 10
click 0.5 0.667 # Exit
grep -qF "pause: game paused at time scale 0.5" "$log" || fail "the song was not slowed when paused"
wait_log "pause: exit, the menus run at 1" 10
wait_log "scene 'ModeSelect4' loaded" 30
sleep 1
shot exit-menus
stop_game
echo "window gameplay: passed in $((SECONDS - started)) s; screenshots in $out"
