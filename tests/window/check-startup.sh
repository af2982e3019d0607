#!/usr/bin/env bash
# Window check of the start of a session, with a fresh data folder and real events: the intro
# plays once, then the home screen; the language picker turns the screen Japanese and back; the
# support screen sends feedback to the content server; Start lets the held first-launch game in
# (the tutorial song), whose story dialogue (Japanese again by then, from its own file) is tapped
# through, and the tutorial's hand hint pauses
# the first untouched note until a key answers it. A second launch shows no intro; there Escape asks
# before quitting, No keeps the game and Yes ends it with status 0.
#
# usage: tests/window/check-startup.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-startup}"
check_name="window startup"
. "$(dirname "$0")/lib.sh"
rm -rf "$out/data"
build="$(dirname "$(dirname "$exe")")"
server_exe="$build/devtools/contentserver/contentserver"
content="$build/devtools/contentserver/content"
[ -x "$server_exe" ] || fail "no content server at $server_exe"

export OSTREBAY_SUPPORTER_TOKEN="window-check-supporter"
ASAN_OPTIONS=detect_leaks=0 "$server_exe" --content "$content" --port 0 --port-file "$out/port" \
  >"$out/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 100); do [ -s "$out/port" ] && break; sleep 0.1; done
[ -s "$out/port" ] || fail "the content server did not start"
export OSTREBAY_BACKEND_HOST="http://127.0.0.1:$(cat "$out/port")"
printf '{"ISCLLAPI": 1, "TUTOSID": "tutorial"}\n' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"

start_display
start_game
wait_log "intro: playing" 60
find_window
sleep 0.8
shot intro
wait_log "scene 'Home' loaded" 30
sleep 0.5
shot home

# Language: Japanese, then English again.
click 0.133 0.039
sleep 0.5
shot language
click 0.70 0.398
wait_log "language: ja" 5
click 0.5 0.834
sleep 0.5
shot home-ja
click 0.133 0.039
sleep 0.5
click 0.70 0.236
wait_log "language: en" 5
click 0.5 0.834
sleep 0.3

# Support: the feedback form, filled and sent.
click 0.383 0.039
sleep 0.5
shot support
click 0.5 0.359
sleep 1.5
click 0.5 0.351
xdotool type --delay 20 "Player@Example.com"
click 0.5 0.526
xdotool type --delay 20 "The first song was fun"
sleep 0.3
shot feedback
click 0.328 0.711
wait_log "support: feedback sent" 10
sleep 0.3
shot feedback-sent
click 0.5 0.72
sleep 0.5

# Japanese again for the first song's story dialogue, which has its own file per language.
click 0.133 0.039
sleep 0.5
click 0.70 0.398
wait_log "language: ja" 5 2
click 0.5 0.834
sleep 0.3

# Start: the first launch's held game scene, the tutorial with its story dialogue.
click $HOME_START
wait_log "scene 'Game' loaded" 30
sleep 4
shot dialogue
grep -qF "dialogue: file 'maps/tutorialDialogue-ja'" "$log" || fail "the story dialogue is not the Japanese one"
# Taps through the lines; the countdown follows the closed dialogue.
for _ in $(seq 12); do
  grep -qF "count: ready" "$log" && break
  click 0.5 0.5
  sleep 0.5
done
wait_log "count: ready" 10
wait_log "tutorial: hint tutorial-hand" 40
sleep 0.5
shot hint
for key in d f j k; do xdotool key --window "$window" "$key"; sleep 0.05; done
sleep 1
shot after-hint
stop_game

# A second launch: no intro. Escape asks before quitting: No keeps the game, Yes ends it cleanly.
start_game
find_window
wait_log "scene 'Home' loaded" 60
sleep 1
xdotool key --window "$window" Escape
wait_log "exit: asked" 5
sleep 0.3
shot exit-question
click 0.672 0.588 # No
sleep 0.5
shot exit-declined
kill -0 "$game_pid" 2>/dev/null || fail "No ended the game"
xdotool key --window "$window" Escape
wait_log "exit: asked" 5 2
sleep 0.3
click 0.328 0.588 # Yes
for _ in $(seq 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Yes did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game quit with status $status"
[ "$(grep -cF "intro: playing" "$log")" -eq 0 ] || fail "the intro played again on the second launch"

echo "window startup: passed in $((SECONDS - started)) s; screenshots in $out"
