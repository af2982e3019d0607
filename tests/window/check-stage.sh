#!/usr/bin/env bash
# Window check of the stage: the tutorial in automatic play twice, first with the default skins,
# then with another character for each role, note skin, health bar, combo text and touch effect
# chosen on the command line. Each run shows its stage for a few seconds of play (screenshots
# default.png and skins.png), is paused with a real Escape key press, and is stopped. The log must
# show the chosen skins put on the stage (the chosen hero with its sampled voice), and the default
# run none. A third run plays Paper Kites, whose stage brings its own receptor row and notes
# (own-notes.png).
#
# usage: tests/window/check-stage.sh [EXECUTABLE [OUT_DIR]]   (OUT_DIR default build/window-stage)
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-stage}"
check_name="window stage"
. "$(dirname "$0")/lib.sh"

play_and_shoot() { # NAME ARGS...   (the song: $song, the tutorial by default)
  local name="$1" song="${song:-tutorial}"
  shift
  start_game --song "$song" --autoplay "$@"
  wait_log "scene 'Game' loaded" 60
  find_window
  wait_log "Load file name $song" 40
  sleep 9
  shot "$name"
  xdotool key Escape
  wait_log "pause: game paused" 10
  stop_game
  cp "$log" "$out/$name.log"
}

start_display
play_and_shoot default
grep -qF "skin '" "$out/default.log" && fail "the default run put a chosen skin on the stage"
play_and_shoot skins --character hero-night --character op-storm --character partner-sun \
  --note-skin note-ice --health-bar healthbar-neon --combo-text combotext-gold --touch-effect toucheffect-spark
for role in "0 skin 'hero-night'" "1 skin 'op-storm'" "2 skin 'partner-sun'"; do
  grep -qF "[GameController] $role on the stage" "$out/skins.log" || fail "no \"$role\" on the stage"
done
grep -qF "Use healthbar: healthbar-neon" "$out/skins.log" || fail "the chosen health bar was not loaded"
grep -qF "Use touch effect: toucheffect-spark" "$out/skins.log" || fail "the chosen touch effect was not loaded"
grep -q "has no theme" "$out/skins.log" && fail "the chosen note skin had no theme"
grep -qF "Sfz item count 3" "$out/skins.log" || fail "the chosen hero's voice bank was not read"
grep -qF "receptor row 'TapArea' in play" "$out/skins.log" || fail "the chosen note skin's receptor row was not put in play"
# Paper Kites brings its own receptor row and notes (own-notes.png), shown with the default note
# skin (a chosen one replaces them).
song=paper-kites play_and_shoot own-notes --note-skin default-note
grep -qF "receptor row 'TapArea' in play" "$out/own-notes.log" || fail "the stage's own receptor row was not put in play"
echo "window stage: passed in $((SECONDS - started)) s; screenshots default.png, skins.png and own-notes.png in $out"
