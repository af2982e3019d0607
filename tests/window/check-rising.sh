#!/usr/bin/env bash
# Window check of the rising notes, with real clicks and key presses: mode select shows the rising
# story beside the modes (modes.png); free play's Lantern Walk card, bought with the new player's
# coins, is switched to Rise (card.png) and played on Easy in the rising-note scene, the notes
# coming up from the bottom to the row at the top (rising.png), with the lane keys pressed by
# lane_player.py; the song ends in its result with the hits counted (result.png). Asserts from the
# log.
#
# usage: tests/window/check-rising.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-rising}"
check_name="window rising"
# Lantern Walk is played through to its result.
check_budget=170
. "$(dirname "$0")/lib.sh"

CARD_RISE="0.309 0.456"

mkdir -p "$out"
rm -rf "$out/data"
# Rising notes open for every song (no rewarded unlock), and the rising story from the start.
echo '{"IGTSGIFT": 0, "ISLOCKNTUP": 0, "NUMUW": -1}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game --ads none
wait_log "scene 'Home' loaded" 60
find_window
click $HOME_START
wait_log "scene 'ModeSelect4' loaded" 30
wait_log "mode locker 'StoryModeNoteUpButton': unlock week -1, open" 10
sleep 1
shot modes
free_play_song lantern
click $CARD_COIN_UNLOCK
wait_log "[Toast] Unlocked successfully" 10
# The bought song is announced on a panel over the list: closed.
wait_log "announced as unlocked" 10
sleep 0.8
click 0.680 0.684 # Close
sleep 0.5
click $CARD_RISE
sleep 0.3
click $CARD_EASIER
sleep 0.5
shot card
click $CARD_PLAY
wait_log "scene 'GameDownToUp' loaded" 45

python3 "$here/lane_player.py" --rising --no-pause "$window" "$log" 110 >"$out/player.txt" &
player=$!
sleep 12
shot rising
wait "$player" || fail "the lane player saw nothing to play: $(cat "$out/player.txt")"
wait_log "scene 'GameResult' loaded" 30
hits="$(grep -c "hit at music" "$log" || true)"
[ "$hits" -gt 0 ] || fail "no rising note was hit by the lane keys"
sleep 1.5
shot result
echo "$check_name: $hits notes hit; $(tail -n1 "$out/player.txt")"
stop_game
echo "$check_name: ok"
