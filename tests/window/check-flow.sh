#!/usr/bin/env bash
# Window check of the scene flow and the in-game layer, driven with real X input. Three runs on a
# tall virtual display (the game's window fits it, about 1080x1920), then a song on a 16:9 display:
#  1. the test card: its button opens the dialog (popup.png), the dialog's Toast button sends a
#     toast (toast.png);
#  2. a song started from home (Start, free play, its card) in automatic play: the loading screen
#     mid-way (loading.png), the count before play (countdown.png), the HUD with judgement words
#     and splashes (play.png), the pause panel (pause.png, Escape), back to play (P), and the panel's Replay;
#  3. a second launch (launch count 2): leaving the game through the pause panel offers an
#     interstitial, the placeholder ad covers the change (ad.png) until its close button is clicked;
#  4. the same song on a 1920x1080 display (play-wide.png, pause-wide.png).
#
# usage: tests/window/check-flow.sh [EXECUTABLE [OUT_DIR]]   (OUT_DIR default build/window-flow)
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-flow}"
check_name="window flow"
. "$(dirname "$0")/lib.sh"

# lib.sh's display is 1280x1024; these checks want the portrait screen at full size.
display_of_size() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -f "$out/display"
  exec 3>"$out/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  until [ -s "$out/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start ($(cat "$out/xvfb.log"))"
    budget
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$out/display")"
}
next_log() { [ -f "$log" ] && mv "$log" "$out/$1.log"; true; }

# --- 1. popup and toast on the test card ---
display_of_size 1200x2000x24
start_game --scene TestCard
wait_log "scene 'TestCard' loaded" 60
find_window
click 0.27 0.965 # the card's button
wait_log "[CommonPopup] shown: Widgets" 10
sleep 0.3
shot popup
click 0.29 0.627 # the dialog's first button: Toast
wait_log "[Toast] Hello from a toast" 10
sleep 0.8
shot toast
stop_game
next_log card

# --- 2. a song from home: loading screen, count, HUD, judgements, pause ---
# Through mode select also on this first launch (a new player's Start would go straight to a song).
no_first_song_config
start_game --autoplay
wait_log "scene 'Home' loaded" 60
find_window
free_play_song tut
click $CARD_PLAY # the tutorial
# The loading screen is up for a moment only: shots until it is seen, the first one kept.
for i in $(seq 12); do
  shot "loading-$i"
  grep -qF "[SceneLoading] hidden" "$log" && break
done
mv "$out/loading-1.png" "$out/loading.png" 2>/dev/null || true
wait_log "scene 'Game' loaded" 45
wait_log "[GameUI] count: set" 30
shot countdown
wait_log "[Judgement] PERFECT" 30 3
sleep 0.15
shot play
xdotool key Escape
wait_log "pause: game paused" 10
sleep 0.3
shot pause
resume_game
xdotool key Escape
wait_log "pause: game paused" 10 2
click 0.5 0.5615 # Replay: the song again from its start
wait_scene_past_interstitial 20 "scene 'Game' loaded" 2
stop_game
next_log song

# --- 3. second launch: the interstitial on leaving the game ---
start_game
wait_log "scene 'Home' loaded" 60
find_window
free_play_song tut
click $CARD_PLAY # the tutorial
wait_log "scene 'Game' loaded" 45
grep -qF "[Ads] interstitial" "$log" && fail "a song started from a card offered an interstitial"
wait_log "[GameUI] count: go" 30
sleep 4 # no interstitial in the first seconds of a run
xdotool key Escape
wait_log "pause: game paused" 10
sleep 0.3
click 0.5 0.667 # Exit
wait_log "[Ads] interstitial shown" 10
sleep 0.5
shot ad
grep -qF "scene 'Home' loaded" <(tail -n +"$(grep -nF "[Ads] interstitial shown" "$log" | cut -d: -f1)" "$log") &&
  fail "the home scene activated while the ad was up"
sleep 3.2
click 0.906 0.123 # the ad's close button, shown once its countdown ended
wait_log "[Ads] interstitial closed" 10
wait_log "scene 'ModeSelect4' loaded" 20 2 # a free-play song's exit leads back to the mode select
stop_game
next_log interstitial

# --- 4. a 16:9 display ---
display_of_size 1920x1080x24
start_game --song tutorial --autoplay
wait_log "scene 'Game' loaded" 60
find_window
wait_log "[Judgement] PERFECT" 30 3
sleep 0.15
shot play-wide
xdotool key Escape
wait_log "pause: game paused" 10
sleep 0.3
shot pause-wide
stop_game
next_log wide

echo "window flow: passed in $((SECONDS - started)) s; screenshots in $out"
