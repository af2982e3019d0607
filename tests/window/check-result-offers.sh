#!/usr/bin/env bash
# Window check of what a free-play result offers, with real clicks: Lantern Walk won in automatic
# play (jumped to its end) on seed 5, whose draw asks for a rating on the first result; the
# question's second answer closes it (rate.png); the result shows the week's banner and the
# recommended songs (offers.png); Next, with the next song's week listed as having a new version,
# asks first (new-version.png), and "No" lets the next song start.
#
# usage: tests/window/check-result-offers.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-result-offers}"
check_name="window result offers"
. "$(dirname "$0")/lib.sh"

echo '{"WEEKIDHNV": "week1"}' >"$out/remote-config.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote-config.json"
start_display

echo 't=2.0 seek 63.0' >"$out/end-lantern.txt"
start_game --song lantern-walk --autoplay --touches "$out/end-lantern.txt" --ads none --seed 5
find_window
wait_log "scene 'GameResult' loaded" 45
wait_log "rate: asked" 10
sleep 0.5
shot rate
click 0.688 0.605 # the second answer closes the question
wait_log "result: revealed" 15
sleep 0.3
shot offers
grep -qF "songs recommended" "$log" || fail "no recommended songs were listed"
click 0.805 0.799 # Next: Paper Kites, of the same week
sleep 0.5
shot new-version
[ "$(grep -cF "result: next song" "$log")" -eq 0 ] || fail "Next went on without the new-version question"
click 0.708 0.626 # No
wait_log "result: next song paper-kites" 10
stop_game

echo "window result offers: passed in $((SECONDS - started)) s; screenshots in $out"
