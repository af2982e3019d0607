#!/usr/bin/env bash
# Window check of the challenges: the road map opened from mode select's Challenges button (home's
# Start, then Challenges), the first challenge's goal ("Miss < 3") chosen and started with real clicks, then broken by
# letting the notes pass (no key presses): the game stops on the third miss and shows the
# challenge result. Its rewarded ad gets the goal over and opens mode select's map sub-screen back
# where the goal was chosen; Back shows the modes, whose Challenges button opens the map again;
# the goal, marked as got over by an ad, is played again after another rewarded ad. Asserts from
# the log; screenshots: map.png, detail.png, playing.png (the requirement's row counting), broken.png, mode-select-map.png, ad-detail.png.
# The replayed goal is paused (pause.png) and left by the pause menu's Mode select for mode
# select's own screen (left-for-modes.png).
#
# usage: tests/window/check-challenges.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-challenges}"
check_name="window challenges"
. "$(dirname "$0")/lib.sh"
mkdir -p "$out"
rm -rf "$out/data"

# The mode select's Challenges button opens once the first story week is cleared: cleared headless.
# The next week opens when the result leads on (Next, then the week clear's Continue).
{
  echo "t=1 click StoryModeButton"
  echo "t=2 click StartWeekButton"
  for t in $(seq 50 2 400); do echo "t=$t click NextButton" && echo "t=$((t + 1)) click ContinueButton"; done
  echo "t=402 quit"
} >"$out/clear-week0.txt"
"$exe" --headless --scene ModeSelect4 --autoplay --frames 0 --ui-script "$out/clear-week0.txt" \
  --data-dir "$out/data" --log-level debug >"$out/headless.log" 2>&1 || fail "the headless run of week 0 failed"
grep -qF "ui script: click ContinueButton" "$out/headless.log" || fail "the headless run did not clear week 0"

no_first_song_config
start_display
start_game
wait_log "scene 'Home' loaded" 60
find_window

click $HOME_START
wait_log "scene 'ModeSelect4' loaded" 30
sleep 1
mode_buttons # the headless run left the story panel open
click 0.5 0.721 # Challenges
wait_log "mode select: sub-screen 'Challenge'" 10
sleep 1
shot map
grep -qF "challenge map: 5 nodes" "$log" || fail "the road map was not laid out (start, one, fork, two branches)"

# The first node's goal row, then the detail panel's Play button.
click 0.5 0.167
sleep 1
shot detail
click 0.5 0.833
wait_log "scene 'GameChallenge' loaded" 45
# The requirement's row under the HUD counts the misses as the notes go by.
wait_log "challenge progress: <color=#00FF00>Miss < 3: 1</color>" 45
sleep 0.3
shot playing
wait_log "challenge warm-up broken while playing warm-up-few-misses" 60
# Leaving the game may offer an interstitial (by the launch count): closed when it comes.
for _ in $(seq 1 200); do
  grep -qF "scene 'ChallengeGameResult' loaded" "$log" && break
  if grep -qF "[Ads] interstitial shown" "$log"; then
    sleep 3.2
    click 0.906 0.123 # the ad's close button, shown once its countdown ended
    wait_log "[Ads] interstitial closed" 10
    break
  fi
  sleep 0.1
done
wait_log "scene 'ChallengeGameResult' loaded" 20
sleep 1.5
shot broken

click 0.805 0.799 # Skip (ad)
wait_log "[Ads] rewarded shown" 10
sleep 3.6
click 0.906 0.123 # the clip's close button, after the clip has run
wait_log "challenge warm-up: warm-up-few-misses got over by an ad" 10
wait_log "scene 'ModeSelect4' loaded" 20 2
wait_log "mode select: sub-screen 'Challenge'" 10 2
wait_log "challenge map: back at scroll" 10
sleep 1.5
shot mode-select-map

click 0.14 0.053 # the map's Back: the modes
wait_log "scene 'ModeSelect4' loaded" 20 3
sleep 1
click 0.5 0.721 # Challenges
wait_log "mode select: sub-screen 'Challenge'" 10 3
sleep 1
click 0.5 0.167 # the goal, now got over by an ad
sleep 1
shot ad-detail
click 0.5 0.833 # Play: a rewarded ad first
wait_log "[Ads] rewarded shown" 10 2
sleep 3.6
click 0.906 0.123
wait_log "scene 'GameChallenge' loaded" 45 2
# The paused challenge's Mode select leaves the challenges for mode select's own screen.
wait_log "[GameUI] count: go" 30 2
xdotool key --window "$window" Escape
wait_log "pause: game paused" 10
sleep 0.5
shot pause
click 0.5 0.879 # Mode select
wait_log "pause: exit, the menus run at 1" 10
wait_scene_past_interstitial 30 "scene 'ModeSelect4' loaded" 4
sleep 1.5
shot left-for-modes
[ "$(grep -cF "mode select: sub-screen 'Challenge'" "$log")" -eq 3 ] ||
  fail "the pause menu's Mode select opened the challenge map again"
stop_game

[ "$(grep -cF "challenge warm-up broken" "$log")" -eq 1 ] || fail "the challenge broke more than once"
grep -qF "challenge game: result 2" "$log" || fail "the game did not stop on the break"
grep -qF "challenge result: broken at 3 misses" "$log" || fail "the broken panel did not show the break"
[ "$(grep -cF "challenge map: 5 nodes" "$log")" -ge 3 ] || fail "the mode select's map was not laid out"
for event in OnWatchAdsToGetOver OnWatchAdsToPlay; do
  grep -qF "IChallengeEvent:$event:warm-up:warm-up-few-misses" "$out/data/analytics.jsonl" || fail "no $event event"
done
echo "window challenges: passed in $((SECONDS - started)) s; screenshots in $out"
