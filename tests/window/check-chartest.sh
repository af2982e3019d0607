#!/usr/bin/env bash
# Window check of the character test, with real clicks: mode select's Character test button opens
# the list of test characters; a locked one opens by a rewarded ad; the first character's songs
# show and PLAY starts the tutorial in the character-test game. The song waits at the first
# untouched note; taps anywhere on the stage take the notes one after another while the character
# sings them; the result leads back to the list, whose Back shows mode select's own menu. Asserts
# from the log; screenshots: modes.png, list.png, unlocked.png, songs.png, waiting.png,
# singing.png, result.png, list-again.png, modes-again.png.
#
# usage: tests/window/check-chartest.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-chartest}"
check_name="window character test"
. "$(dirname "$0")/lib.sh"
mkdir -p "$out"
rm -rf "$out/data"

start_display
start_game --scene ModeSelect4
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 1
shot modes

click 0.851 0.720 # Character test, beside Challenges
wait_log "mode select: sub-screen 'CharacterTest'" 10
sleep 1
shot list

click 0.683 0.270 # the fourth character's UNLOCK: a rewarded ad
wait_log "[Ads] rewarded shown" 10
sleep 3.6
click 0.906 0.123 # the clip's close button, after the clip has run
wait_log "character test: 'night' unlocked by an ad" 10
sleep 1
shot unlocked

click 0.131 0.270 # the first character's SONGS
sleep 1
shot songs
click 0.812 0.549 # PLAY on the first song
wait_log "character test: start 'tutorial' for 'hero'" 10
wait_log "scene 'GameCharTestSimulator' loaded" 45
wait_log "character test: waiting at the note of" 60
sleep 0.5
shot waiting

# Every tap takes the next note, wherever it lands on the stage.
for i in $(seq 1 120); do
  grep -qF "scene 'GameResult' loaded" "$log" && break
  click 0.5 0.45
  sleep 0.1
  [ "$i" -eq 6 ] && shot singing
  budget
done
[ "$(grep -cF "character test: 'hero' sings the note of" "$log")" -ge 10 ] || fail "the character did not sing the tapped notes"
# Leaving the game may offer an interstitial (by the launch count): closed when it comes.
for _ in $(seq 1 300); do
  grep -qF "scene 'GameResult' loaded" "$log" && break
  if grep -qF "[Ads] interstitial shown" "$log"; then
    sleep 3.2
    click 0.906 0.123
    wait_log "[Ads] interstitial closed" 10
    break
  fi
  budget
  sleep 0.1
done
wait_log "scene 'GameResult' loaded" 30
sleep 3
shot result

click 0.805 0.799 # Next: back to the character-test list
wait_log "scene 'ModeSelect4' loaded" 30 2
wait_log "mode select: sub-screen 'CharacterTest'" 10 2
sleep 1
shot list-again

click 0.116 0.034 # Back: mode select's own menu
wait_log "scene 'ModeSelect4' loaded" 30 3
sleep 1
shot modes-again
[ "$(grep -cF "mode select: sub-screen 'CharacterTest'" "$log")" -eq 2 ] || fail "Back reopened the character-test list"

stop_game
echo "$check_name: passed ($out)"
