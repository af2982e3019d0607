#!/usr/bin/env bash
# Window check of the challenges: the road map opened from the home screen's Challenges button,
# the first challenge's goal ("Miss < 3") chosen and started with real clicks, then broken by
# letting the notes pass (no key presses): the game stops on the third miss and shows the
# challenge result. Asserts from the log; screenshots: map.png, detail.png, broken.png.
#
# usage: tests/window/check-challenges.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-challenges}"
check_name="window challenges"
. "$(dirname "$0")/lib.sh"

start_display
start_game
wait_log "scene 'Home' loaded" 60
find_window

click 0.743 0.708 # Challenges, lifted above the bottom banner
wait_log "scene 'Challenge' loaded" 20
sleep 1
shot map
grep -qF "challenge map: 5 nodes" "$log" || fail "the road map was not laid out (start, one, fork, two branches)"

# The first node's goal row, then the detail panel's Play button.
click 0.5 0.167
sleep 1
shot detail
click 0.5 0.833
wait_log "scene 'GameChallenge' loaded" 45
wait_log "challenge warm-up broken while playing warm-up-few-misses" 60
wait_log "scene 'ChallengeGameResult' loaded" 20
sleep 1.5
shot broken
stop_game

[ "$(grep -cF "challenge warm-up broken" "$log")" -eq 1 ] || fail "the challenge broke more than once"
grep -qF "challenge game: broken, the game stops" "$log" || fail "the game did not stop on the break"
echo "window challenges: passed in $((SECONDS - started)) s; screenshots in $out"
