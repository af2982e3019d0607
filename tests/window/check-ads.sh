#!/usr/bin/env bash
# Window check of the ads, with real X input.
#  1. A loss whose revival asks for an ad (the remote values make every death a paid one): the R
#     key starts the rewarded clip with its progress bar (offer.png, rewarded.png); clicking its
#     close button after the clip has run pays the reward and play resumes rewound (revived.png).
#  2. The second launch: leaving a song through the pause screen is the main placement, so an
#     interstitial covers the change (interstitial.png) until its close button is clicked; the home
#     screen then carries the banner strip (home-banner.png).
#
# usage: tests/window/check-ads.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-ads}"
check_name="window ads"
. "$(dirname "$0")/lib.sh"

start_display
printf '{"TIMEPGFR": 0, "TIMEPSFR": -1, "REPLDLGTYPE": 1}\n' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

# --- 1. A rewarded ad revives -------------------------------------------------------------------
start_game --song paper-kites
find_window
wait_log "revival offered (by ad" 70
sleep 0.3
shot offer
xdotool key --window "$window" r
wait_log "[Ads] rewardedInterstitial shown" 10
sleep 1.2
shot rewarded
sleep 2.2
click 0.906 0.123 # the clip's close button, after the clip has run
wait_log "revival: reward earned" 10
wait_log "revival: rewound" 10
sleep 0.4
shot revived
stop_game
cp "$log" "$out/revival.log"

# --- 2. An interstitial between scenes, by its rule -----------------------------------------------
start_game
wait_log "scene 'Home' loaded" 60
find_window
click 0.5 0.37 # the first song
wait_log "scene 'Game' loaded" 45
wait_log "[GameUI] count: go" 30
sleep 5 # past the gap after the start of the run
xdotool key Escape
wait_log "pause: game paused" 10
sleep 0.3
click 0.5 0.667 # Exit
wait_log "[Ads] interstitial shown" 10
sleep 0.5
shot interstitial
sleep 3.2
click 0.906 0.123 # the close button, shown once the countdown has ended
wait_log "[Ads] interstitial closed" 10
wait_log "scene 'Home' loaded" 20 2
sleep 0.8
shot home-banner
stop_game
echo "window ads: passed in $((SECONDS - started)) s; screenshots in $out"
