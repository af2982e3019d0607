#!/usr/bin/env bash
# Window check of the second character test, with real clicks: mode select's Character test V2
# button opens its song list (songs with vocals); PLAY on the first card starts the song on hard in
# the V2 game, where the player's character stands alone before the plain backdrop and a random
# stretch of the song (15 s here, by the remote value) plays. The song waits at the first untouched
# note; a tap in the upper half of the screen (above the press line) hits nothing, taps in the lower
# half take the notes; the result leads back to the V2 list. Asserts from the log; screenshots:
# modes.png, list.png, waiting.png, playing.png, result.png, list-again.png.
#
# usage: tests/window/check-chartest2.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-chartest2}"
check_name="window character test V2"
. "$(dirname "$0")/lib.sh"
mkdir -p "$out"
rm -rf "$out/data"
echo '{"IGTSGIFT": 0, "TIMECTS": 15}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game --scene ModeSelect4
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 1
shot modes

click 0.148 0.720 # Character test V2, left of Challenges
wait_log "scene 'LevelSelectCharTestSimulatorV2' loaded" 30
sleep 1
shot list

click 0.826 0.456 # PLAY on the first song
wait_log "character test V2: start '" 10
wait_log "scene 'GameCharTestSimulatorV2' loaded" 45
wait_log "practice stretch ::" 30
wait_log "character test V2: waiting at the note of" 60
sleep 0.5
shot waiting

# Above the press line a tap takes no note: the song stays at the note it waits for.
hits="$(grep -cF "character test V2: hit the note of" "$log" || true)"
click 0.5 0.2
sleep 0.5
[ "$(grep -cF "character test V2: hit the note of" "$log" || true)" -eq "$hits" ] || fail "a tap above the press line hit a note"

for i in $(seq 1 150); do
  grep -qF "scene 'GameResult' loaded" "$log" && break
  grep -qF "[Ads] interstitial shown" "$log" && break
  click 0.5 0.75
  sleep 0.1
  [ "$i" -eq 6 ] && shot playing
  budget
done
[ "$(grep -cF "character test V2: hit the note of" "$log")" -gt "$hits" ] || fail "the taps took no note"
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

click 0.805 0.799 # Next: back to the V2 list
wait_log "scene 'LevelSelectCharTestSimulatorV2' loaded" 30 2
sleep 1
shot list-again

stop_game
echo "$check_name: passed ($out)"
