#!/usr/bin/env bash
# Window smoke test: the real game in a window on a virtual X display (Xvfb), driven the way a
# person drives it, with real X input (xdotool: test-extension key presses and mouse clicks to the
# focused window). From the home screen it takes Start, mode select's Free play and a search to the
# tutorial's card, picks Easy there, starts it, plays its lanes with
# D F J K by watching the window (lane_player.py), pauses with Escape and resumes with P, waits
# for the result screen, clicks Home (a free-play song returns to the mode select), goes on home
# from there and quits. It then checks the result file (notes judged) and
# the log (the difficulty reached the chart, pause and resume, the scenes in order).
#
# usage: tests/window/smoke.sh [EXECUTABLE [OUT_DIR]]
#   EXECUTABLE  default build/asan/app/ostrebay, else build/release/app/ostrebay
#   OUT_DIR     log, result, screenshots (home.png, freeplay.png, card.png, play.png, pause.png,
#               result.png, modes.png); default
#               build/window-smoke
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-smoke}"
check_name="window smoke"
. "$(dirname "$0")/lib.sh"
result="$out/result.json"

no_first_song_config
start_display
start_game --result-json "$result"
wait_log "scene 'Home' loaded" 60
find_window
shot home

# Home -> mode select -> free play -> the tutorial's card: Easy (one step down from Normal), Play.
free_play_song tut
shot freeplay
click $CARD_EASIER
sleep 0.5
shot card
click $CARD_PLAY
wait_log "scene 'Game' loaded" 45
sleep 1
shot play

python3 "$here/lane_player.py" "$window" "$log" 70 "$out/pause.xwd" | tee "$out/player.txt" ||
  fail "the lane player saw nothing to play"
if command -v convert >/dev/null && [ -f "$out/pause.xwd" ]; then
  convert "xwd:$out/pause.xwd" "$out/pause.png" && rm -f "$out/pause.xwd"
fi
wait_log "scene 'GameResult' loaded" 30
for _ in $(seq 50); do [ -s "$result" ] && break; sleep 0.1; done
[ -s "$result" ] || fail "no result file at $result"
sleep 1
shot result

# Result: the Home button leads back to the free-play panel of mode select; Back there, then the
# mode buttons' Home goes home.
click 0.5 0.8
wait_log "scene 'ModeSelect4' loaded" 20 2
find_window
sleep 1
shot modes
click 0.117 0.035 # the free-play panel it reopens: Back to the mode buttons
sleep 1
click 0.5 0.546 # the mode select's Home
wait_log "scene 'Home' loaded" 20 2

stop_game

# What a player would see, checked from the files the run left.
grep -qF "Load file name tutorial-easy" "$log" || fail "the easy chart was not loaded: the card's difficulty click did not count"
grep -qF "pause: game paused" "$log" || fail "Escape did not pause the game"
grep -qF "pause: game resumed" "$log" || fail "P did not resume the game"
order="$(grep -oE "scene '[A-Za-z0-9]+' loaded" "$log" | sed -E "s/scene '([A-Za-z0-9]+)' loaded/\\1/" | paste -sd' ')"
expected="Home ModeSelect4 Game GameResult ModeSelect4 Home"
[ "$order" = "$expected" ] || fail "scenes in the order '$order', not '$expected'"
python3 - "$result" <<'EOF' || fail "the result shows no judged key presses: $(tr -d '\n' <"$result")"
import json, sys
r = json.load(open(sys.argv[1]))
judged = r["perfect"] + r["good"] + r["cool"] + r["bad"]
print("window smoke: %s, %d notes judged (%d perfect), %d missed, score %d" %
      (r["result"], judged, r["perfect"], r["miss"], r["score"]))
sys.exit(0 if r["songId"] == "tutorial" and judged >= 3 else 1)
EOF
echo "window smoke: passed in $((SECONDS - started)) s; screenshots in $out"
