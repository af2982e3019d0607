#!/usr/bin/env bash
# Window check of a stage's own clips, on the packaged curtain stage (--dev --test-stage), with real
# X clicks:
#  1. Paper Kites in automatic play: the stage's intro clip (curtains opening) plays over the stage
#     before the count (intro-clip.png); its listener cues the stage when it starts and when it ends.
#  2. The same with a click on Skip while the curtains open: the clip ends at once, without its end
#     cue, and the count starts.
#  3. Played by nobody, past the song's first notes: the health runs out and the stage's lose clip
#     (curtains closing) plays before the game-over screen (lose-clip.png).
#
# usage: tests/window/check-stage-clips.sh [EXECUTABLE [OUT_DIR]]   (OUT_DIR default build/window-stage-clips)
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-stage-clips}"
check_name="window stage clips"
check_budget=240
. "$(dirname "$0")/lib.sh"

SKIP="0.828 0.264"
STARTS="[StageRules] 'ClipCues/CurtainMoves' fired"
ENDS="[StageRules] 'ClipCues/CurtainStill' fired"

start_display

# --- 1. The intro clip ------------------------------------------------------------------------
start_game --dev --test-stage curtain-stage --song paper-kites --autoplay --ads none
find_window
wait_log "test stage curtain-stage in place of paper-kites's own" 45
wait_log "$STARTS" 30
sleep 0.4
shot intro-clip
wait_log "$ENDS" 10
wait_log "[GameUI] count: ready" 10
grep -qF "video clip '" "$log" && fail "a clip of the stage did not play"
stop_game
cp "$log" "$out/intro.log"

# --- 2. Skip ----------------------------------------------------------------------------------
start_game --dev --test-stage curtain-stage --song paper-kites --autoplay --ads none
find_window
wait_log "$STARTS" 45
sleep 0.3
click $SKIP
wait_log "stage animations skipped" 5
wait_log "[GameUI] count: ready" 10
grep -qF "$ENDS" "$log" && fail "the skipped clip still told its end"
stop_game
cp "$log" "$out/skip.log"

# --- 3. The lose clip -------------------------------------------------------------------------
echo 't=1.0 seek 20.0' >"$out/jump.txt"
start_game --dev --test-stage curtain-stage --song paper-kites --touches "$out/jump.txt" --ads none
find_window
wait_log "$ENDS" 45 # the intro's
wait_log "$STARTS" 90 2
sleep 0.6
shot lose-clip
wait_log "game over screen shown" 20
stop_game
cp "$log" "$out/lose.log"
echo "window stage clips: passed in $((SECONDS - started)) s; screenshots intro-clip.png and lose-clip.png in $out"
