#!/usr/bin/env bash
# Window check of the tile-hop mode, with real mouse drags and keys: mode select's Tile hop opens
# its song list (list.png); a found song's Play starts the track, seen in perspective in the theme's
# colour with its platforms and a star (track.png); a mouse drag steers the ball, which lands and
# falls (drag.png); the arrow keys steer it too (keys.png); P pauses, the ball back on the platform it
# left (paused.png), and P again resumes (resumed.png); the song ends in the result (result.png).
# A second launch plays the song through automatically, recording what it plays (this display has
# no sound device), so the spectrum bars across the far end of the track rise with the song: the
# mode's HUD lights its stars along the progress bar (stars.png, the bars standing) and the list's
# Stars panel shows the three earned (stars-list.png).
#
# usage: tests/window/check-tilehop.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-tilehop}"
check_name="window tile hop"
check_budget=300
. "$(dirname "$0")/lib.sh"

mkdir -p "$out"
rm -rf "$out/data"
# The mode opens with story progress; the unlock week -1 opens it from the start. The first run
# keeps the configuration for the second, whose mode select reads it before its first frame.
echo '{"IGTSGIFT": 0, "THMUW": -1}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game --scene Home --frames 120 --ads none
wait "$game_pid" || true
game_pid=""

start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode locker 'TilesHopButton': unlock week -1, open" 10
sleep 0.5
click 0.852 0.633 # Tile hop
wait_log "scene 'LevelSelectTilesHop' loaded" 30
sleep 1
shot list
click 0.5 0.167 # the search box
sleep 0.2
xdotool type --delay 120 "kites"
wait_log "song list: tab 3, 1 rows for 'kites'" 10
sleep 0.3
click 0.826 0.456 # the found row's Play
wait_log "tile-hop song row: start 'paper-kites'" 10
wait_log "scene 'TilesHopGame' loaded" 45
wait_log "tile hop: track reset, 7 platforms" 30
wait_log "tile hop: the ball sets off" 30
# The first platforms are a few seconds down the track.
until grep -qE "tile hop: (landed|fell)" "$log"; do
  budget
  sleep 0.1
done
sleep 0.3
shot track

# A mouse drag: pressed low in the middle, drawn to the right and held, then back to the left.
geometry="$(xdotool getwindowgeometry --shell "$window")"
w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
xdotool mousemove --window "$window" "$(px 0.5 "$w")" "$(px 0.7 "$h")" mousedown 1
for f in 0.55 0.6 0.65 0.7 0.75; do
  xdotool mousemove --window "$window" "$(px "$f" "$w")" "$(px 0.7 "$h")"
  sleep 0.1
done
sleep 2.5
shot drag
for f in 0.6 0.45 0.3 0.25; do
  xdotool mousemove --window "$window" "$(px "$f" "$w")" "$(px 0.7 "$h")"
  sleep 0.1
done
sleep 2.5
xdotool mouseup 1
grep -q "tile hop: fell at x 5.00" "$log" || fail "the drag to the right did not take the ball right"
grep -q "tile hop: fell at x -5.00" "$log" || fail "the drag to the left did not take the ball left"
grep -q "tile hop: landed" "$log" || fail "the ball never landed"
grep -q "tile hop: fell" "$log" || fail "the ball never fell"

# The arrow keys: the ball goes right while Right is held.
before="$(grep -c "tile hop: landed\|tile hop: fell" "$log" || true)"
xdotool keydown Right
sleep 1.2
shot keys
xdotool keyup Right
xdotool keydown Left
sleep 1.2
xdotool keyup Left
after="$(grep -c "tile hop: landed\|tile hop: fell" "$log" || true)"
[ "$after" -gt "$before" ] || fail "the ball stopped hopping while steered by keys"

# Pause and resume.
xdotool key p
wait_log "pause: game paused" 10
sleep 0.8
shot paused
hops="$(grep -c "tile hop: landed\|tile hop: fell" "$log" || true)"
sleep 1
[ "$(grep -c "tile hop: landed\|tile hop: fell" "$log" || true)" -eq "$hops" ] || fail "the ball hopped while paused"
xdotool key p
wait_log "pause: game resumed" 10
wait_log "tile hop: the ball sets off" 20 2
sleep 1
shot resumed

# The falls may end the song first: the game-over screen waits for Space (Next).
answered=0
for _ in $(seq 1 150); do
  grep -qF "scene 'GameResult' loaded" "$log" && break
  shown="$(grep -cF "game over screen shown" "$log" || true)"
  if [ "$shown" -gt "$answered" ]; then
    sleep 0.3
    xdotool key --window "$window" space
    answered=$shown
  fi
  sleep 1
done
wait_log "scene 'GameResult' loaded" 60
sleep 3
shot result
stop_game

# Automatic play through the whole song: its three stars light along the HUD's progress bar
# (stars.png, at two thirds), and the song list's Stars panel shows them beside the songs not
# played (stars-list.png).
start_game --scene ModeSelect4 --ads none --autoplay --audio-out "$out/heard.wav"
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode locker 'TilesHopButton': unlock week -1, open" 10
sleep 0.5
click 0.852 0.633 # Tile hop
wait_log "scene 'LevelSelectTilesHop' loaded" 30
sleep 1
click 0.5 0.167
sleep 0.2
xdotool type --delay 120 "kites"
wait_log "song list: tab 3, 1 rows for 'kites'" 10
sleep 0.3
click 0.826 0.456
wait_log "tile hop: star 2 lit" 90
sleep 0.4
shot stars
grep -qF "Beat!!!" "$log" || fail "the spectrum bars' analyser heard no beat in the song"
wait_log "tile hop: star 3 lit at 100% of the song, kept on the song's record" 60
wait_log "scene 'GameResult' loaded" 30
sleep 2
click 0.5 0.799 # Home: the tile-hop list
wait_log "scene 'LevelSelectTilesHop' loaded" 30 2
sleep 1
click 0.8875 0.035 # Stars
wait_log "tile-hop songs: 'Paper Kites' 3 stars" 10
sleep 0.5
shot stars-list
stop_game

echo "window tile hop: passed in $((SECONDS - started)) s; screenshots in $out"
