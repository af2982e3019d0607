#!/usr/bin/env bash
# Window check of the play scene's own controls and of a stage's game-over animation, with real
# X clicks and keys:
#  1. Lantern Walk in the story: the words before the song are up with the HUD's Skip control
#     over them (intro-skip.png); a click on Skip ends them and the count before play starts.
#     The HUD's pause button pauses (pause-button.png); Play resumes.
#  2. Lantern Walk in free play, played by nobody: the health runs out and the stage's own
#     game-over animation plays its death sound (custom-game-over.png); the screen waits for
#     the player; a click on Next plays "Confirm" (confirm.png) and a second later the revive
#     offer opens.
#  3. An interstitial before play goes on: pause (the banner comes up under the panel,
#     pause-banner.png), Play, the ad (resume-ad.png) closed with its X, and a pause taken at once
#     while the ad's cover fades out; the cover goes all the same, the banner is up again for the
#     pause (pause-after-ad.png), and a click on Play resumes the game with the banner
#     gone (resumed.png).
#
# usage: tests/window/check-play-partials.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-play-partials}"
check_name="window play partials"
check_budget=300
. "$(dirname "$0")/lib.sh"

# Fractions of the window of the controls (a 640 x 1138 layout).
NEXT="0.5 0.790"
SKIP="0.828 0.264"
PAUSE_BUTTON="0.953 0.033"
PLAY="0.5 0.456"

start_display

# --- 1. Skip and the pause button ---------------------------------------------------------------
start_game --song lantern-walk --story --autoplay --ads none
find_window
wait_log "dialogue: " 45
sleep 1
shot intro-skip
click $SKIP
wait_log "stage animations skipped" 5
wait_log "[GameUI] count: ready" 20
wait_log "[Judgement] PERFECT" 30
click $PAUSE_BUTTON
wait_log "pause: game paused" 5
sleep 0.3
shot pause-button
click $PLAY
wait_log "pause: game resumed" 5
stop_game

# --- 2. The stage's own game-over animation ---------------------------------------------------
echo 't=1.0 seek 20.0' >"$out/jump.txt"
start_game --song lantern-walk --touches "$out/jump.txt" --ads none
find_window
wait_log "game over screen shown (the stage's own animation)" 90
wait_log "game over animation: death sound" 5
sleep 3 # nobody at the keys: the screen waits
shot custom-game-over
grep -qF "revival offered" "$log" && fail "the game-over screen went on by itself"
click $NEXT
wait_log "game over: next" 5
wait_log "game over animation: end music" 5
sleep 0.4
shot confirm
grep -qF "revival offered" "$log" && fail "the revive offer came before Confirm had played"
wait_log "revival offered" 5
sleep 0.3
shot offer
stop_game

# --- 3. The interstitial before play goes on ---------------------------------------------------
start_game --song lantern-walk --autoplay --ads shown
find_window
wait_log "[Judgement] PERFECT" 60
xdotool key Escape
wait_log "pause: game paused" 5
wait_log "banner up" 1
sleep 0.3
shot pause-banner
click $PLAY
wait_log "[Ads] interstitial shown" 5
sleep 1
shot resume-ad
sleep 2.4
click 0.906 0.123 # the ad's close button, once its countdown ended
wait_log "pause: game resumed" 5
sleep 0.15
xdotool key Escape
wait_log "pause: game paused" 5 2
wait_log "banner up" 1 2
sleep 1.5
shot pause-after-ad
click $PLAY
wait_log "pause: game resumed" 5 2
wait_log "[GameUI] count: go" 10 2
sleep 0.3
shot resumed
stop_game

echo "window play partials: passed in $((SECONDS - started)) s; screenshots in $out"
