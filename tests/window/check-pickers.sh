#!/usr/bin/env bash
# Window check of the cosmetic pickers, driven by real clicks: from home the Characters button
# opens the character select screen; the hero list is scrolled by a drag to its last (locked,
# priced) hero, whose avatar shows; the coin button buys it and it is in use; every other picker
# is opened from its tab, the note skin "note-ice" is unlocked with the rewarded stand-in ad and
# used, a song's stage is asked for with the preview button; then home, and the first
# song is played with the bought hero and the note skin. A remote configuration makes the fourth
# hero cost 60 coins, so a new player's 100 can pay for it. Screenshots: home, heroes,
# hero-locked, hero-bought, one per tab, notes-locked, notes-used, stage-card, stage-preview, song.
#
# usage: tests/window/check-pickers.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-pickers}"
check_name="pickers check"
. "$(dirname "$0")/lib.sh"

echo '{"NCUCHARD": 60}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

# Tabs: two rows of five, as laid out by the scene (fractions of the window).
tab() {
  local xs=(0.109 0.305 0.5 0.695 0.891)
  local y=0.088
  [ "$1" -ge 5 ] && y=0.137
  click "${xs[$(($1 % 5))]}" "$y"
}
ROW1=0.814
USE_X=0.148
COIN_X=0.383
ADS_X=0.617
BUTTONS_Y=0.584

start_display
start_game --ads rewarded
wait_log "scene 'Home' loaded" 60
find_window
sleep 0.5
shot home
click 0.273 0.502 # Characters
wait_log "scene 'CharacterSelect' loaded" 20
wait_log "picker '': 'default-hero' in use" 10
sleep 0.8
shot heroes

# Drag the list up: it stops at its end, where the fourth hero is the last row, above the banner.
drag 0.5 0.88 0.62
sleep 1.2
click 0.5 0.841 # hero-frost
sleep 0.8
shot hero-locked
grep -qF "picker '': 'hero-frost' in use" "$log" && fail "a locked hero was put in use by a click"

click "$COIN_X" "$BUTTONS_Y"
wait_log "picker '': bought 'hero-frost' for 60 coins" 10
wait_log "picker '': 'hero-frost' in use" 10
sleep 1.2
shot hero-bought
# A second press charges nothing: the hero is no longer for sale.
click "$COIN_X" "$BUTTONS_Y"
sleep 0.5
[ "$(grep -cF "bought 'hero-frost'" "$log")" -eq 1 ] || fail "the hero was charged twice"

# Every other tab; on the skin lists the second (locked) item is clicked: it previews as well.
names=(hero partner rival notes stage music health touch combo test)
for i in 1 2 3 4 5 6 7 8 9; do
  tab "$i"
  sleep 1.2
  case "$i" in
    6 | 7 | 8)
      click 0.5 "$ROW1"
      sleep 1.8
      ;;
  esac
  shot "tab-${names[$i]}"
done
# The first test character's songs.
click 0.131 0.268
sleep 0.8
shot test-songs
for id in healthbar-neon toucheffect-spark combotext-gold; do
  grep -qF "preview of '$id'" "$log" || fail "no preview of the locked '$id'"
done

# Notes: the second theme is locked; its FREE button plays the rewarded ad, which unlocks and
# uses it.
tab 3
sleep 1.0
click 0.5 "$ROW1"
sleep 1.0
shot notes-locked
click "$ADS_X" "$BUTTONS_Y"
sleep 3.4
click 0.906 0.123 # the ad's close button, shown once its countdown ended
wait_log "picker 'NOTE-': 'note-ice' unlocked by an ad" 10
wait_log "picker 'NOTE-': 'note-ice' in use" 10
sleep 1.0
shot notes-used

# Stage: the first song's card, then its stage on request.
tab 4
sleep 1.5
click 0.5 "$ROW1"
sleep 0.8
shot stage-card
click 0.5 0.422 # PREVIEW
sleep 2.0
shot stage-preview

# Home, then the tutorial through Start and free play: the bought hero and the chosen notes are on
# the stage.
click 0.109 0.035
wait_log "scene 'Home' loaded" 20 2
sleep 0.5
free_play_song tut
click $CARD_PLAY
wait_log "scene 'Game' loaded" 45
wait_log "[GameUI] count: go" 30
sleep 1.0
shot song
stop_game

order="$(grep -oE "scene '[A-Za-z0-9]+' loaded" "$log" | sed -E "s/scene '([A-Za-z0-9]+)' loaded/\1/" | paste -sd' ')"
[ "$order" = "Home CharacterSelect Home ModeSelect4 Game" ] || fail "scenes in the order '$order'"
echo "pickers check: bought a hero, unlocked a note skin by ad, previewed a stage, played with both; passed in $((SECONDS - started)) s; screenshots in $out"
