#!/usr/bin/env bash
# Window check of the character skills, the boosts and the after-images, with real X input.
#  1. The character picker: choosing hero-night shows its skills under the preview (picker.png);
#     a skill's button explains it in a popup (skill-info.png).
#  2. Free play: Paper Kites' options take the lucky-star boost for a rewarded clip
#     (boosts.png); in play the boost's star waits beside the health bar and hero-frost's skill
#     bar is on the left (boost-star.png); its automatic play runs with the green label
#     (auto-play.png), then the heal; the rival leaves after-images.
#  3. A win with hero-night's coin bonus: the result's coin panel shows the doubled coins
#     (result.png) and the result file says so.
#
# usage: tests/window/check-skills.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-skills}"
check_name="window skills"
. "$(dirname "$0")/lib.sh"

start_display
# Character skills count only while the remote switch is on.
printf '{"SKILLENABLE": 1}\n' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

# --- 1. The picker's skill bar ------------------------------------------------------------------
start_game --scene CharacterSelect --ads none
wait_log "scene 'CharacterSelect' loaded" 60
find_window
wait_log "picker: 0 skills of 'default-hero'" 10
click 0.3 0.815 # the hero-night row
wait_log "picker: 2 skills of 'hero-night'" 10
sleep 0.5
shot picker
click 0.234 0.584 # its first skill
wait_log "[CommonPopup] shown: Auto Play" 10
sleep 0.5
shot skill-info
stop_game

# --- 2. A boost before the song, skills in play ---------------------------------------------------
start_game --scene ModeSelect4 --ads rewarded --character hero-frost
wait_log "scene 'ModeSelect4' loaded" 60
find_window
click 0.5 0.404
wait_log "song list: tab 1, 3 rows" 10
click 0.5 0.167
sleep 0.2
xdotool type --delay 120 "kit"
wait_log "song list: tab 3, 1 rows for 'kit'" 10
sleep 0.5
click 0.531 0.456 # Options
wait_log "song options: 'paper-kites' in FreePlay" 10
sleep 0.3
click 0.836 0.790 # the lucky-star boost
wait_log "[Ads] rewarded shown" 10
sleep 3.4
click 0.906 0.123 # the clip's close button, after the clip has run
wait_log "[Ads] rewarded closed: reward earned" 10
sleep 0.5
shot boosts
click 0.327 0.640 # Play
wait_log "scene 'Game' loaded" 45
wait_log "lucky star boost waits beside the health bar" 30
sleep 0.5
shot boost-star
click 0.077 0.210 # automatic play
wait_log "Trigger game::AutoPlaySkill skill" 10
sleep 1
shot auto-play
click 0.077 0.289 # the heal
wait_log "Trigger game::HealingSkill skill" 10
stop_game

# --- 3. The coin bonus on the result -------------------------------------------------------------
printf 't=1 seek 54\n' >"$out/seek.txt"
start_game --song lantern-walk --character hero-night --autoplay --touches "$out/seek.txt" \
  --result-json "$out/result.json"
find_window
wait_log "scene 'GameResult' loaded" 60
sleep 4
shot result
stop_game
grep -q '"coinMultiplier": 2' "$out/result.json" || fail "the result has no coin factor 2: $(cat "$out/result.json")"
grep -q '"result": "WIN"' "$out/result.json" || fail "the song was not won"

echo "window skills: passed in $((SECONDS - started)) s; screenshots in $out"
