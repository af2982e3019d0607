#!/usr/bin/env bash
# Window check of the screens in two other languages, by real clicks: a first launch whose system
# speaks German, then one that speaks Japanese. Each opens the mode select (<lang>-modes.png),
# free play by its button (<lang>-free-play.png), and a song played to its result
# (<lang>-result.png, and its lines once the popups over it are closed: <lang>-result-lines.png).
# The log must name the language the system gave.
#
# usage: tests/window/check-languages.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-languages}"
check_name="languages check"
check_budget=200
. "$(dirname "$0")/lib.sh"

start_display
echo 't=2.0 seek 63.0' >"$out/end-lantern.txt"
for lang in de ja; do
  case "$lang" in
    de) locale=de_DE.UTF-8 ;;
    ja) locale=ja_JP.UTF-8 ;;
  esac
  rm -rf "$out/data"
  # (bash itself has no such locale and says so; the game only reads the name)
  { LANG="$locale" LC_ALL="" LC_MESSAGES="" start_game --scene ModeSelect4 --ads none; } 2>/dev/null
  find_window
  wait_log "settings: language $lang from the system's locale" 30
  wait_log "scene 'ModeSelect4' loaded" 30
  sleep 1
  shot "$lang-modes"
  click 0.5 0.404 # Free play
  sleep 1.5
  shot "$lang-free-play"
  stop_game

  { LANG="$locale" LC_ALL="" LC_MESSAGES="" start_game --song lantern-walk --autoplay \
    --touches "$out/end-lantern.txt" --ads none; } 2>/dev/null
  find_window
  wait_log "scene 'GameResult' loaded" 45
  wait_log "result: revealed" 15
  shot "$lang-result"
  for _ in 1 2 3; do # OK on each reward (the song's coins and the achievements')
    click 0.5 0.648
    sleep 0.5
  done
  click 0.936 0.036 # close the achievements
  sleep 1
  shot "$lang-result-lines"
  stop_game
done
echo "$check_name: passed (screenshots in $out)"
