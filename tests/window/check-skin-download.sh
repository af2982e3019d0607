#!/usr/bin/env bash
# Window check of a skin that comes as a download, driven by real clicks: the content server's
# configuration replaces the hero collection by one that adds "hero-sky", published as a bundle
# of its own (paced so that the download takes a few seconds). On the character select screen
# the hero-sky row offers its download button; a click downloads it with the share done on the
# button, a second click downloads nothing more; the rewarded ad unlocks it, Use puts it in use,
# and the first song is played with it. Screenshots: heroes, downloading, downloaded, hero-sky,
# song.
#
# usage: tests/window/check-skin-download.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-skin-download}"
check_name="window skin download"
. "$(dirname "$0")/lib.sh"
start_content_server 30
[ -f "$content/files/bundles/hero-sky.zip" ] || fail "no demo skin bundle at $content"

# The second row of the list (hero-sky), its download button, and the buttons under the preview.
ROW2=0.814
DOWNLOAD_X=0.679
ADS_X=0.617
USE_X=0.148
BUTTONS_Y=0.584

start_display
start_game --scene CharacterSelect --ads rewarded
wait_log "picker '': 5 items from the new collection" 30
find_window
sleep 0.8
shot heroes
click "$DOWNLOAD_X" "$ROW2"
wait_log "picker: downloading 'hero-sky'" 10
sleep 1.5
shot downloading
click "$DOWNLOAD_X" "$ROW2"
wait_log "picker: 'hero-sky' downloaded" 30
sleep 0.5
shot downloaded
[ "$(grep -cF "picker: downloading 'hero-sky'" "$log")" -eq 1 ] || fail "a second press queued a second download"

# The row, then its FREE button: the rewarded stand-in ad unlocks it and puts it in use.
click 0.3 "$ROW2"
wait_log "picker '': preview of 'hero-sky'" 10
click "$ADS_X" "$BUTTONS_Y"
sleep 3.4
click 0.906 0.123 # the ad's close button, shown once its countdown ended
wait_log "picker '': 'hero-sky' in use" 10
sleep 1.2
shot hero-sky

# Home, then Start: a new player's first Start goes straight into the tutorial.
click 0.109 0.035
wait_log "scene 'Home' loaded" 30
sleep 0.5
click $HOME_START
wait_log "scene 'Game' loaded" 45
wait_log "[GameUI] count: go" 30
sleep 1.0
shot song
stop_game

[ "$(grep -cE "GET /files/bundles/hero-sky.zip 200" "$out/server.log")" -eq 1 ] ||
  fail "the skin bundle was not fetched exactly once"
echo "window skin download: downloaded, unlocked and played hero-sky; passed in $((SECONDS - started)) s; screenshots in $out"
