#!/usr/bin/env bash
# Window check of the layout a new player meets, walked with real clicks and keys, in English and
# then in Japanese: home with the login bonus, its coin reward and the gacha wheel; the settings'
# two pages and both calibrations; the pickers; the story map; the challenge map; a result with its
# recommended songs. At each stop F12 has the game describe the layout on show (--layout-dump):
# no shown control may lie under the bottom banner or be hidden by another control from a tap at
# its centre, and no label's text may run out of its box. Screenshots: one per stop, named
# LANGUAGE-STOP.png; the problems found, per stop, in problems.txt.
#
# usage: tests/window/check-layout.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-layout}"
check_name="window layout"
check_budget=700
keep_login_bonus=1
. "$(dirname "$0")/lib.sh"

# No first song, the gacha on, the duel and the challenges open without story progress.
echo '{"IGTSGIFT": 0, "GACHASE": 1, "CHMUW": -1}' >"$out/remote.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote.json"
# Places on the settings screen (fractions of the window), as check-settings.sh clicks them.
HOME_SETTINGS="0.5 0.590"
PLAY_TAB="0.742 0.110"
TAP_TO_THE_BEAT="0.25 0.786"
NOTE_DELAY_TEST="0.75 0.786"
LANGUAGE_NEXT="0.844 0.365"
dumps="$out/layout.jsonl"
: >"$out/stops.txt"
start_display

lang=en
# One stop: the layout described by the game, and a screenshot.
dump() {
  local before
  before="$(grep -cF "layout dump: " "$log" || true)"
  sleep 0.8
  xdotool key --window "$window" F12
  wait_log "layout dump: " 10 $((before + 1))
  tail -n1 "$out/run.jsonl" >>"$dumps"
  echo "$lang-$1" >>"$out/stops.txt"
  shot "$lang-$1"
}
run() {
  start_game --layout-dump "$out/run.jsonl" "$@"
  find_window
}
# Home once it takes clicks: a later launch's app-open ad is closed once its countdown ended.
home_ready() {
  wait_log "scene 'Home' loaded" 60
  sleep 1
  if grep -qF "[Ads] appOpen shown" "$log" && ! grep -qF "[Ads] appOpen closed" "$log"; then
    sleep 3.5
    click 0.906 0.123 # the ad's close button
    wait_log "[Ads] appOpen closed" 10
    sleep 0.5
  fi
}

walk() {
  local today="$1"
  # --- A result with its recommended songs (no ads: no interstitial before it, no banner on it).
  echo 't=2.0 seek 63.0' >"$out/end.txt"
  run --song lantern-walk --autoplay --touches "$out/end.txt" --seed 5 --today "$today" --ads none
  # Before the result an interstitial may come (it is closed once its countdown ended), on the
  # result the rating question (its second answer closes it).
  local answered=""
  for _ in $(seq 240); do
    grep -qF "result: revealed" "$log" && break
    if grep -qF "[Ads] interstitial shown" "$log" && ! grep -qF "[Ads] interstitial closed" "$log"; then
      sleep 3.2
      click 0.906 0.123
      wait_log "[Ads] interstitial closed" 10
    fi
    if [ -z "$answered" ] && grep -qF "rate: asked" "$log"; then
      answered=1
      sleep 0.5
      click 0.688 0.605
      sleep 0.5
    fi
    budget
    sleep 0.25
  done
  wait_log "result: revealed" 15
  grep -qF "songs recommended" "$log" || fail "the result recommended no songs"
  dump result
  stop_game
  # --- Home: the login bonus opens by itself, its reward, the gacha wheel and its reward.
  run --today "$today"
  home_ready
  wait_log "a day to claim, the popup opens" 10
  dump home-login-bonus
  click 0.281 0.737 # Claim
  wait_log "claimed" 5
  dump home-reward
  click 0.5 0.649 # OK
  sleep 0.5
  click 0.719 0.737 # Close
  dump home
  click 0.113 0.176 # Gacha
  wait_log "gacha gacha_star opened" 5
  dump gacha
  stop_game

  # --- Settings and both calibrations.
  run --today "$today"
  home_ready
  click $HOME_SETTINGS
  wait_log "scene 'Setting' loaded" 20
  dump settings-sound
  click $PLAY_TAB
  dump settings-play
  click $TAP_TO_THE_BEAT
  wait_log "calibration: tap-to-beat started" 20
  dump tap-to-the-beat
  xdotool key --window "$window" Escape
  wait_log "scene 'Setting' loaded" 20 2
  sleep 0.5
  click $PLAY_TAB
  sleep 0.5
  click $NOTE_DELAY_TEST
  wait_log "calibration: test song ready" 20
  dump note-delay-test
  stop_game

  # --- The pickers: heroes, notes, stages, health bars.
  run --today "$today"
  home_ready
  click 0.273 0.502 # Characters
  wait_log "scene 'CharacterSelect' loaded" 20
  dump picker-heroes
  click 0.695 0.088 # notes
  dump picker-notes
  click 0.891 0.088 # stages
  dump picker-stages
  click 0.305 0.137 # health bars
  dump picker-health-bars
  stop_game

  # --- Mode select, the story map and the challenge map.
  run --today "$today"
  home_ready
  click $HOME_START
  wait_log "scene 'ModeSelect4' loaded" 30
  sleep 1
  # Mode select reopens the panel the player left (the story's, the challenges'): Escape leaves it.
  if tail -n +"$(grep -nF "scene 'ModeSelect4' loaded" "$log" | tail -n1 | cut -d: -f1)" "$log" |
    grep -qF "mode select: sub-screen '"; then
    xdotool key --window "$window" Escape
    sleep 1
  fi
  # Mode select may open the gacha wheel by itself: a stop of its own, then its Close.
  local loaded
  loaded="$(grep -nF "scene 'ModeSelect4' loaded" "$log" | tail -n1 | cut -d: -f1)"
  if tail -n +"$loaded" "$log" | grep -qF "gacha gacha_star opened"; then
    dump modes-gacha
    click 0.719 0.799 # Close
    sleep 0.5
  fi
  dump modes
  click 0.5 0.281 # Story
  wait_log "mode select: sub-screen 'StoryMode'" 10
  dump story-map
  xdotool key --window "$window" Escape
  sleep 0.8
  click 0.5 0.721 # Challenges
  wait_log "mode select: sub-screen 'Challenge'" 10
  dump challenge-map
  stop_game

}

walk 2027-01-04

# --- The same walk in Japanese: the language is chosen on the settings' Play page.
lang=ja
run --today 2027-01-04 --scene Setting
wait_log "scene 'Setting' loaded" 30
sleep 0.5
click $PLAY_TAB
for _ in 1 2 3 4; do
  click $LANGUAGE_NEXT # de en es fr it ja: four steps on from English
  sleep 0.4
done
wait_log "settings: language ja" 10
stop_game
walk 2027-01-05

# --- What the game found, stop by stop.
problems_found=0
python3 - "$out/stops.txt" "$dumps" "$out/problems.txt" <<'PY' || problems_found=1
import json, sys
stops = open(sys.argv[1]).read().split()
dumps = [json.loads(line) for line in open(sys.argv[2]) if line.strip()]
if len(stops) != len(dumps):
    sys.exit("%d stops but %d layout dumps" % (len(stops), len(dumps)))
lines, bad = [], 0
for stop, d in zip(stops, dumps):
    found = []
    found += ["under the banner: " + n for n in d["underBanner"]]
    found += ["%s hidden by %s" % (c["control"], c["by"]) for c in d["covered"]]
    found += ["overflows: %s %r" % (o["label"], o["text"]) for o in d["overflowing"]]
    if d["controls"] == 0:
        found.append("no control on show")
    bad += len(found)
    lines.append("%s (%s, %d controls): %s" % (stop, d["scene"], d["controls"], "ok" if not found else ""))
    lines += ["    " + f for f in found]
open(sys.argv[3], "w").write("\n".join(lines) + "\n")
print("\n".join(lines))
sys.exit(1 if bad else 0)
PY
[ "$problems_found" -eq 0 ] || fail "layout problems found (problems.txt)"
echo "$check_name: passed in $((SECONDS - started)) s; screenshots in $out"
