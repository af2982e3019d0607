#!/usr/bin/env bash
# Window check of a test character that sings with lane voices instead of a sampled voice: the
# fifth character of the character-test list opens by a rewarded ad, PLAY starts its first song,
# the song's own lane roots come from the character configuration, and every tapped note plays
# its lane's voice clip. Asserts from the log; screenshots: list.png, singing.png.
#
# usage: tests/window/check-chartest-voices.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-chartest-voices}"
check_name="window character test voices"
. "$(dirname "$0")/lib.sh"
mkdir -p "$out"
rm -rf "$out/data"

start_display
start_game --scene ModeSelect4
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 1
click 0.851 0.720 # Character test, beside Challenges
wait_log "mode select: sub-screen 'CharacterTest'" 10
sleep 1

click 0.868 0.270 # the fifth character's UNLOCK: a rewarded ad
wait_log "[Ads] rewarded shown" 10
sleep 3.6
click 0.906 0.123 # the clip's close button, after the clip has run
wait_log "character test: 'sun' unlocked by an ad" 10
sleep 1
shot list

click 0.868 0.270 # its SONGS
sleep 1
click 0.812 0.549 # PLAY on its first song
wait_log "character test: start 'tutorial' for 'sun'" 10
wait_log "scene 'GameCharTestSimulator' loaded" 45
# The tutorial has lane roots of its own, an octave above the character's common ones.
wait_log "character test: 'sun' sings with 4 voice clips of 4 (lane roots 72 74 76 77)" 30
wait_log "character test: waiting at the note of" 60
sleep 0.5

for i in $(seq 1 40); do
  [ "$(grep -cF "note player: key" "$log")" -ge 8 ] && break
  click 0.5 0.45
  sleep 0.15
  [ "$i" -eq 4 ] && shot singing
  budget
done
[ "$(grep -cF "note player: key" "$log")" -ge 8 ] || fail "the tapped notes were not sung"
# Each note plays the clip of its own lane, never another lane's or nothing.
if grep -E "note player: key [0-9]+ on lane [0-9]+ plays" "$log" | grep -vE "lane ([0-3]) plays 'sun_voice_lane\1'" | grep -q .; then
  fail "a tapped note played another lane's voice"
fi
stop_game
echo "$check_name: passed ($out)"
