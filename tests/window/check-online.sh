#!/usr/bin/env bash
# Window check of the online road: the content server serves the cloud catalogue and a song that is
# not packaged (its bundle paced so the download takes a few seconds); the game starts against it
# with an empty data folder, the free-play list (home's Start, mode select's Free play) finds the
# cloud song, its card's Play starts the download, and its progress shows on screen until the song
# plays.
#
# usage: tests/window/check-online.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-online}"
check_name="window online"
. "$(dirname "$0")/lib.sh"
start_content_server 150
[ -f "$content/files/bundles/river-lights.zip" ] || fail "no demo content at $content"

start_display
start_game
wait_log "DOWNLOAD SongData COMPLETE" 60
# The home screen is built again with the cloud catalogue's songs; this second visit's Start leads
# to mode select (the first launch's own song was the first visit's).
wait_log "scene 'Home' loaded" 30 2
find_window
sleep 1
shot home
# River Lights, the song that is not packaged.
free_play_song river
shot freeplay
click $CARD_PLAY
wait_log "START TO DOWNLOAD FILE" 20
wait_log "loading text: Downloading map River Lights" 20
sleep 1.5
shot downloading
wait_log "Download file completed :: river-lights" 60
wait_log "scene 'Game' loaded" 45
sleep 2
shot play
stop_game

grep -qE "GET /files/bundles/river-lights.zip 200" "$out/server.log" || fail "the bundle was not fetched"
percents="$(grep -oE "loading text: Downloading map River Lights\.\.\.[0-9]+%" "$log" | grep -oE "[0-9]+%" | sort -un | paste -sd' ')"
[ "$(echo "$percents" | wc -w)" -ge 2 ] || fail "the progress did not move (seen: $percents)"
echo "window online: progress $percents; passed in $((SECONDS - started)) s; screenshots in $out"
