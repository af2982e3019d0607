#!/usr/bin/env bash
# Window check of free play's download button: against the content server (its bundle paced so the
# download takes a few seconds) the card of the song that is not packaged offers GET; a click queues
# it, its share shows on the button until it is in, the song plays; the game is started again with
# the server gone, the card offers no download and the song plays from the cache.
#
# usage: tests/window/check-song-download.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-song-download}"
check_name="window song download"
check_budget=160
. "$(dirname "$0")/lib.sh"
CARD_DOWNLOAD="0.875 0.315"
start_content_server 150
export OSTREBAY_NETWORK_CHECK_URL="http://127.0.0.1:$(cat "$out/port")/ping"

start_display
start_game
wait_log "DOWNLOAD SongData COMPLETE" 60
wait_log "scene 'Home' loaded" 30 2
find_window
free_play_song river
shot card
click $CARD_DOWNLOAD
wait_log "START DOWNLOAD :: River Lights" 20
wait_log "START TO DOWNLOAD FILE: http://127.0.0.1:$(cat "$out/port")/files/bundles/river-lights.zip" 20
sleep 1.5
shot downloading
wait_log "[Toast] Downloaded successfully" 60
sleep 0.3
shot downloaded
click $CARD_PLAY
wait_log "scene 'Game' loaded" 45
sleep 2
shot play
stop_game
grep -qE "GET /ping 200" "$out/server.log" || fail "the network was not checked before the download"
[ "$(grep -cE "GET /files/bundles/river-lights.zip 200" "$out/server.log")" -eq 1 ] ||
  fail "the bundle was not fetched exactly once"

# The network off: the server is gone, the copy in the data folder is all there is.
kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
log="$out/offline.log"
start_game
wait_log "scene 'Home' loaded" 30
find_window
free_play_song river
shot offline-card
click $CARD_DOWNLOAD
sleep 0.5
grep -qF "START DOWNLOAD" "$log" && fail "the downloaded song offered its download again"
click $CARD_PLAY
wait_log "LOAD FILE FROM CACHE" 20
wait_log "scene 'Game' loaded" 45
sleep 2
shot offline-play
stop_game
echo "window song download: passed in $((SECONDS - started)) s; screenshots in $out"
