#!/usr/bin/env bash
# Window check of the ads, with real X input.
#  1. A loss whose revival asks for an ad (the remote values make every death a paid one): the R
#     key starts the rewarded clip with its progress bar (offer.png, rewarded.png); clicking its
#     close button after the clip has run pays the reward and play resumes rewound (revived.png).
#  2. The second launch: leaving a song through the pause screen is the main placement, so an
#     interstitial covers the change (interstitial.png) until its close button is clicked; the home
#     screen then carries the banner strip (home-banner.png).
#  3. Against the content server: the home screen's house banner shows the first of three house
#     banners with its picture, and its next and previous buttons page through them (house-1.png,
#     house-2.png, house-3.png); the list also asks this older version (4.5.0 against 4.10.0) to
#     update, so the force-update notice shows over the title. Views reach the server. The list's
#     full-screen promotion covers the screen first (house-fullscreen.png) until its close button
#     is clicked; its support notice stands under the home buttons.
#  4. Cross-promotion banners instead (the configuration turns the house banners off and carries
#     the banner list): home's full-screen promotion shows with its downloaded picture
#     (promotion.png); a click on it opens its address and counts the click at the server; its
#     close button brings the bottom banner back (promotion-closed.png).
#  5. The cloud song's stage plays its video beside the song's own audio (stage-video.png).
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
pass_game_over 70
wait_log "revival offered (by ad" 10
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
free_play_song tut
click $CARD_PLAY # the tutorial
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
wait_log "scene 'ModeSelect4' loaded" 20 2 # a free-play song's exit leads back to the mode select
sleep 0.8
shot home-banner
stop_game
# --- 3. House banners from the content server ----------------------------------------------------
build="$(dirname "$(dirname "$exe")")"
server_exe="$build/devtools/contentserver/contentserver"
[ -x "$server_exe" ] || fail "no content server at $server_exe"
content="$out/content"
cp -r "$build/devtools/contentserver/content" "$content"
mkdir -p "$content/files/banners"
for pic in star heart play; do cp "$build/resources/sprites/ui/icon_$pic.png" "$content/files/banners/$pic.png"; done
cat >"$content/banners.json" <<'JSON'
{"banners":[
 {"id":"house-1","adsId":"home-banner","text":"Star Rush\nnew songs every week","url":"https://example.org/star-rush","bgUrl":"","imageUrl":"{{BASE_URL}}/files/banners/star.png"},
 {"id":"house-2","adsId":"home-banner","text":"Heart Beat\ntap to the rhythm","url":"https://example.org/heart-beat","bgUrl":"","imageUrl":"{{BASE_URL}}/files/banners/heart.png"},
 {"id":"house-3","adsId":"home-banner","text":"Lane Dash\nfour lanes, no rest","url":"https://example.org/lane-dash","bgUrl":"","imageUrl":"{{BASE_URL}}/files/banners/play.png"},
 {"id":"full-1","adsId":"home-fullscreen","text":"Star Rush\nthe full story","url":"https://example.org/star-rush-full","bgUrl":"","imageUrl":"{{BASE_URL}}/files/banners/star.png"},
 {"id":"support-1","adsId":"support","text":"Questions? Tap to reach us","url":"https://example.org/support","bgUrl":"","imageUrl":"{{BASE_URL}}/files/banners/heart.png"},
 {"id":"update-1","adsId":"force-update","text":"A new version is out\nTap to update","url":"https://example.org/store/ostrebay","imageUrl":"{{BASE_URL}}/files/banners/star.png","gamePackageIds":["com.Halvistor.Ostrebay"],"gameVersion":"4.10.0"}
],"bannerOrders":[]}
JSON
export OSTREBAY_BACKEND_TOKEN=window-ads-token
ASAN_OPTIONS=detect_leaks=0 "$server_exe" --content "$content" --port 0 --port-file "$out/port" >"$out/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 100); do [ -s "$out/port" ] && break; sleep 0.1; done
[ -s "$out/port" ] || fail "the content server did not start"
base="http://127.0.0.1:$(cat "$out/port")"
export OSTREBAY_REMOTE_CONFIG="$base/config.json" OSTREBAY_BACKEND_HOST="$base"
start_game
find_window
# The home screen is built again with the cloud catalogue; its banner then shows from the cache.
wait_log "DOWNLOAD SongData COMPLETE" 60
wait_log "scene 'Home' loaded" 30 2
wait_log "Download $base/files/banners/star.png succes" 30
sleep 1
shot house-fullscreen
click 0.905 0.191 # the full-screen promotion's close button
sleep 0.6
shot house-1
click 0.558 0.040 # next
wait_log "house banner: showing house-2" 10
wait_log "Download $base/files/banners/heart.png succes" 10
sleep 0.6
shot house-2
click 0.489 0.040 # previous
wait_log "house banner: showing house-1" 10
click 0.489 0.040 # previous, from the first to the last
wait_log "house banner: showing house-3 (3 of 3)" 10
wait_log "Download $base/files/banners/play.png succes" 10
sleep 0.6
shot house-3
stop_game
grep -q "POST /adsBanners/view 200" "$out/server.log" || fail "no banner view reached the server"

# --- 4. Cross-promotion banners --------------------------------------------------------------------
started=$SECONDS # each part has the time of a check of its own
cat >"$content/config.json" <<'JSON'
{"ISCLLAPI": 1, "ETLSD": 1, "SONGDTURL": "{{BASE_URL}}/catalogue/SongData.bundle", "UNAB": 1, "ISGBANNERFU": 1,
 "banner": {"list": [
  {"gameId": "Android", "adsId": "home-fullscreen", "url": "https://example.org/lane-dash", "text": "Lane Dash - four lanes, no rest", "imageUrl": "{{BASE_URL}}/files/banners/play.png", "bgUrl": "", "week": ""},
  {"gameId": "com.Halvistor.Ostrebay.Android", "adsId": "home-fullscreen", "url": "https://example.org/heart-beat", "text": "Heart Beat\ntap to the rhythm", "imageUrl": "{{BASE_URL}}/files/banners/heart.png", "bgUrl": "", "week": ""}
 ]}}
JSON
export OSTREBAY_TIME_SERVICE_URL="$base" OSTREBAY_HIT_COUNTER_URL="$base"
start_game
find_window
wait_log "cross-promotion banner: slot home-fullscreen shows https://example.org/heart-beat" 60
wait_log "Downloaded finish" 20
sleep 1
shot promotion
click 0.5 0.5 # the promotion's card
wait_log "open url: https://example.org/heart-beat" 10
for _ in $(seq 50); do grep -q "GET /hit/vondrel/home-fullscreen-" "$out/server.log" && break; sleep 0.1; done
grep -q "GET /hit/vondrel/home-fullscreen-" "$out/server.log" || fail "the click was not counted"
click 0.905 0.191 # its close button
sleep 0.8
shot promotion-closed

# --- 5. A stage video in play ------------------------------------------------------------------------
started=$SECONDS
free_play_song river # the cloud song
click $CARD_PLAY
wait_log "stage video: ready to start" 60
wait_log "[GameUI] count: go" 30
sleep 1
shot stage-video
stop_game

echo "window ads: passed in $((SECONDS - started)) s; screenshots in $out"
