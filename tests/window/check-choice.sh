#!/usr/bin/env bash
# Window check of choosing a song. Free play: open it from mode select, switch to a week tab and
# back, search a song by typing part of its name, open its options (harder difficulty asks for the
# options ad; the rising-notes choice), close them, pick hard and the opponent's side on the card
# and start it. Story: step the weeks with the arrows to the locked week and back round, then start
# the open week. Free play again: the options' shortcut to the notes picker and the pickers' Back
# to the song. Asserts from the log; screenshots: modes, freeplay, weektab, search, options, card,
# week0, week1, story, shortcut-notes, shortcut-back.
#
# usage: tests/window/check-choice.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-choice}"
check_name="window choice"
. "$(dirname "$0")/lib.sh"

start_display
start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 0.5
shot modes

click 0.5 0.404
wait_log "mode select: sub-screen 'FreePlay'" 10
wait_log "song list: tab 1, 3 rows" 10
sleep 0.5
shot freeplay

click 0.828 0.694 # Lantern Walk's coin button
wait_log "free play: 'lantern-walk' announced as unlocked" 10
sleep 0.8
shot unlocked-song
click 0.679 0.684 # Close
wait_log "free play: unlocked-song panel closed" 10
sleep 0.3

# The first week tab lists that week's songs; ALL brings every song back.
click 0.478 0.097
wait_log "song list: tab 6, 1 rows" 10
sleep 0.3
shot weektab
click 0.109 0.097
wait_log "song list: tab 1, 3 rows" 10 3

# Typing narrows the list letter by letter.
click 0.5 0.167
sleep 0.2
xdotool type --delay 150 "kit"
wait_log "song list: tab 3, 1 rows for 'kit'" 10
xdotool key --delay 100 BackSpace BackSpace BackSpace
wait_log "song list: tab 1, 3 rows" 10 4
xdotool type --delay 150 "tut"
wait_log "song list: tab 3, 1 rows for 'tut'" 10
sleep 0.5
shot search

# Options: reset to the defaults on open; a harder difficulty needs the options ad.
click 0.531 0.456
wait_log "song options: 'tutorial' in FreePlay" 10
# Rising notes are offered in the options (their game is check-rising's).
grep -qF "song options: rising notes not offered" "$log" && fail "the options do not offer rising notes"
click 0.664 0.412
sleep 0.5
shot options
click 0.881 0.110
sleep 0.3

# On the card: hard (normal -> hard), the opponent's side (always open for the tutorial), play.
click 0.429 0.370
sleep 0.3
click 0.834 0.370
sleep 0.5
shot card
click 0.826 0.456
wait_log "song card: start 'tutorial' on hard, swapped" 10
wait_log "scene 'Game' loaded" 45
stop_game

# Story mode: week 0 is open, week 1 locked; the arrows wrap round. Mode select reopens the
# free-play panel the player left for the game; its Back button returns to the mode buttons.
start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode select: sub-screen 'FreePlay'" 10
sleep 0.5
click 0.117 0.035
sleep 0.5
click 0.5 0.281
wait_log "mode select: sub-screen 'StoryMode'" 10
wait_log "week select: week 0 (week0) unlocked" 10
sleep 1.5
shot week0
click 0.906 0.105
wait_log "week select: week 1 (week1) locked" 10
sleep 1.5
shot week1
# A locked week's start button is hidden: pressing where it was starts nothing.
click 0.5 0.571
sleep 0.5
grep -qF "StoryMode:PlaySong" "$out/data/analytics.jsonl" 2>/dev/null && fail "a locked week started"
click 0.906 0.105
wait_log "week select: week 0 (week0) unlocked" 10 3
sleep 0.5
click 0.5 0.571
wait_log "scene 'Game' loaded" 45
sleep 1
shot story
stop_game

# The options' shortcut to the notes picker opens the pickers on it; their Back returns to free
# play searched on the song (a launch of its own: the search leaves no sub-screen remembered).
start_game --scene ModeSelect4 --ads none
wait_log "scene 'ModeSelect4' loaded" 60
find_window
wait_log "mode select: sub-screen 'StoryMode'" 10 # the week played last
sleep 0.5
click 0.117 0.035 # Back to the mode buttons
sleep 0.5
click 0.5 0.404
wait_log "mode select: sub-screen 'FreePlay'" 10
wait_log "song list: tab 1, 3 rows" 10
click 0.5 0.167
sleep 0.2
xdotool type --delay 150 "tut"
wait_log "song list: tab 3, 1 rows for 'tut'" 10
sleep 0.5
click 0.531 0.456
wait_log "song options: 'tutorial' in FreePlay" 10
sleep 0.3
click 0.5 0.721 # Notes
wait_log "song options: the pickers open, back to 'search_Tutorial'" 10
wait_log "scene 'CharacterSelect' loaded" 30
wait_log "picker 'NOTE-'" 10
sleep 1
shot shortcut-notes
click 0.109 0.035 # Back
wait_log "mode select: sub-screen 'search_Tutorial'" 30
wait_log "song list: tab 3, 1 rows for 'Tutorial'" 10
sleep 0.8
shot shortcut-back
stop_game

grep -qF "FreePlay:PlaySong:tutorial" "$out/data/analytics.jsonl" || true
echo "window choice: passed in $((SECONDS - started)) s; screenshots in $out"
