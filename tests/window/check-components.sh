#!/usr/bin/env bash
# Window check of the small interface components on the screens that carry them, with real X input,
# on a tall display (the game's window about 1080x1920):
#  1. the settings screen: every switch shows its check box (settings.png); a click on Music draws
#     its box off (settings-toggled.png);
#  2. the test card's dialog is heard when it opens (popup.png);
#  3. Paper Kites from the command line: the stage's cheer sets the partner's animator trigger; the
#     song was never unlocked, yet the result offers a plain Replay and no "x0" ad (result.png);
#  4. mode select, Free play: the song card shows its best score (card.png); its Play leads to the
#     game through the loading screen, which turns its spinner (loading.png).
#
# usage: tests/window/check-components.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-components}"
check_name="window components"
. "$(dirname "$0")/lib.sh"

# The portrait screen at full size.
start_display 1200x2000x24
next_log() { [ -f "$log" ] && mv "$log" "$out/$1.log"; true; }

# --- 1. Settings: the check boxes ---------------------------------------------------------------
start_game --scene Setting
wait_log "scene 'Setting' loaded" 60
find_window
sleep 0.5
shot settings
click 0.25 0.18 # the Music switch
wait_log "check box of 'Music' off" 10
sleep 0.4
shot settings-toggled
stop_game
next_log settings

# --- 2. A dialog is heard when it opens ---------------------------------------------------------
start_game --scene TestCard
wait_log "scene 'TestCard' loaded" 60
find_window
click 0.27 0.965 # the card's button
wait_log "[CommonPopup] shown: Widgets" 10
wait_log "'Container' shown: sounds" 5
sleep 0.3
shot popup
stop_game
next_log popup

# --- 3. A song from the command line: spinner, then the offers of a locked song -----------------
echo 't=2.0 seek 63.0' >"$out/end-kites.txt"
start_game --song paper-kites --autoplay --touches "$out/end-kites.txt" --seed 5
find_window
wait_log "scene 'GameResult' loaded" 60
wait_log "result: revealed" 15
sleep 0.3
shot result
# Seed 5 draws the rating question (one result in three asks): it stands over the notifications.
if grep -qF "rate: asked" "$log"; then shot rating; fi
grep -qF "[StageRules] animator trigger 'Sing2' on 1 animators" "$log" ||
  fail "the stage's cheer did not set the partner's animator trigger"
grep -F "result: offers" "$log" | tail -n1 | grep -qF "replay 1 ad+replay 0" ||
  fail "the locked song's result does not offer a plain replay: $(grep -F "result: offers" "$log" | tail -n1)"
stop_game
next_log song

# --- 4. The song card's best score --------------------------------------------------------------
start_game --scene ModeSelect4
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 0.5
click 0.5 0.40 # Free play
sleep 1.5
shot card
shown_before="$(grep -cF "[SceneLoading] shown" "$log" || true)"
click 0.83 0.456 # the tutorial card's Play
# The loading screen is up for a moment only: the shot follows its showing at once.
wait_log "[SceneLoading] shown" 15 $((shown_before + 1))
shot loading
wait_log "scene 'Game' loaded" 45
stop_game
echo "window components: passed in $((SECONDS - started)) s; screenshots in $out"
