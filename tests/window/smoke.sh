#!/usr/bin/env bash
# Window smoke test: the real game in a window on a virtual X display (Xvfb), driven the way a
# person drives it, with real X input (xdotool: test-extension key presses and mouse clicks to the
# focused window). It picks Easy on the home screen, starts the tutorial, plays its lanes with
# D F J K by watching the window (lane_player.py), pauses with Escape and resumes with P, waits
# for the result screen, clicks Home and quits. It then checks the result file (notes judged) and
# the log (the difficulty reached the chart, pause and resume, the scenes in order).
#
# usage: tests/window/smoke.sh [EXECUTABLE [OUT_DIR]]
#   EXECUTABLE  default build/asan/app/ostrebay, else build/release/app/ostrebay
#   OUT_DIR     log, result, screenshots (home.png, play.png, pause.png, result.png); default
#               build/window-smoke
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exe="${1:-}"
if [ -z "$exe" ]; then
  exe="$root/build/asan/app/ostrebay"
  [ -x "$exe" ] || exe="$root/build/release/app/ostrebay"
fi
out="${2:-$root/build/window-smoke}"
here="$root/tests/window"

fail() {
  echo "window smoke: FAILED: $*" >&2
  if [ -f "$out/game.log" ]; then
    echo "--- last lines of $out/game.log" >&2
    tail -n 25 "$out/game.log" >&2
  fi
  exit 1
}
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[ -x "$exe" ] || fail "no executable at $exe"

rm -rf "$out"
mkdir -p "$out"
log="$out/game.log"
result="$out/result.json"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# The whole test must end well inside two minutes, even on a slow machine.
started=$SECONDS
budget() { [ $((SECONDS - started)) -lt 110 ] || fail "out of time (110 s)"; }

# Polls until the log holds `text` at least `count` times, for at most `seconds`.
wait_log() {
  local text="$1" seconds="$2" count="${3:-1}" until=$((SECONDS + $2))
  while [ "$(grep -cF -- "$text" "$log" 2>/dev/null || true)" -lt "$count" ]; do
    [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && fail "the game ended while waiting for \"$text\""
    [ $SECONDS -lt $until ] || fail "no \"$text\" in the log after $seconds s"
    budget
    sleep 0.1
  done
}

shot() {
  if command -v convert >/dev/null; then
    xwd -id "$window" -silent | convert xwd:- "$out/$1.png" || true
  else
    xwd -id "$window" -silent >"$out/$1.xwd" || true
  fi
}

# Clicks a point given as fractions of the window (the window keeps the screen's shape, so a
# fraction is the same place on the screen at any window size).
click() {
  local geometry w h
  geometry="$(xdotool getwindowgeometry --shell "$window")"
  w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
  h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
  xdotool mousemove --window "$window" "$(awk -v f="$1" -v s="$w" 'BEGIN { printf "%d", f * s }')" \
    "$(awk -v f="$2" -v s="$h" 'BEGIN { printf "%d", f * s }')"
  sleep 0.2
  xdotool click 1
}

# A display of our own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
until [ -s "$out/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start ($(cat "$out/xvfb.log"))"
  budget
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$out/display")"

# A sanitizer build checks leaks at exit. Mesa's GL driver, which SDL unloads before that report,
# leaves allocations that no stack can name, so such a build draws with SDL's software renderer
# (Xvfb has no graphics hardware either way); libdbus's are suppressed (lsan.supp).
if ldd "$exe" | grep -q libasan; then
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
"$exe" --data-dir "$out/data" --result-json "$result" --log-level debug >"$log" 2>&1 &
game_pid=$!
wait_log "scene 'Home' loaded" 60
window=""
until [ -n "$window" ]; do
  window="$(xdotool search --name '^Ostrebay$' 2>/dev/null | head -n1 || true)"
  budget
  [ -n "$window" ] || sleep 0.1
done
timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
sleep 0.5

# Home: Easy, then the tutorial (the first song button).
click 0.15 0.264
sleep 0.5
shot home
click 0.5 0.37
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

# Result: the Home button.
click 0.5 0.8
wait_log "scene 'Home' loaded" 20 2

kill -TERM "$game_pid"
for _ in $(seq 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within 20 s of SIGTERM"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"

# What a player would see, checked from the files the run left.
grep -qF "Load file name tutorial-easy" "$log" || fail "the easy chart was not loaded: the difficulty click did not count"
grep -qF "pause: game paused" "$log" || fail "Escape did not pause the game"
grep -qF "pause: game resumed" "$log" || fail "P did not resume the game"
order="$(grep -oE "scene '[A-Za-z]+' loaded" "$log" | sed -E "s/scene '([A-Za-z]+)' loaded/\1/" | paste -sd' ')"
[ "$order" = "Home Game GameResult Home" ] || fail "scenes in the order '$order', not 'Home Game GameResult Home'"
python3 - "$result" <<'EOF' || fail "the result shows no judged key presses: $(tr -d '\n' <"$result")"
import json, sys
r = json.load(open(sys.argv[1]))
judged = r["perfect"] + r["good"] + r["cool"] + r["bad"]
print("window smoke: %s, %d notes judged (%d perfect), %d missed, score %d" %
      (r["result"], judged, r["perfect"], r["miss"], r["score"]))
sys.exit(0 if r["songId"] == "tutorial" and judged >= 3 else 1)
EOF
echo "window smoke: passed in $((SECONDS - started)) s; screenshots in $out"
