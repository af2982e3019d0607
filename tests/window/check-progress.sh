#!/usr/bin/env bash
# Window check of the achievements: the list opened from the home screen's Achievements button
# (nothing collected yet), a song played with real key presses (lane_player.py) that collects the
# achievements it earned, their notification over the result screen, the mode's leaderboard with
# the game's score on it, and the list again with the collected ones first. Asserts from the log;
# screenshots: list-before.png, result.png, leaderboard.png, list-after.png.
#
# usage: tests/window/check-progress.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-progress}"
check_name="window progress"
# Lantern Walk is played through to its result, with the menus on both sides of it.
check_budget=140
. "$(dirname "$0")/lib.sh"

# The leaderboards show with the backend switch on; the local backend answers.
mkdir -p "$out"
echo '{"ISCLLAPI": 1}' >"$out/remote-config.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote-config.json"

start_display
start_game
wait_log "scene 'Home' loaded" 60
find_window

# Home: the Achievements button, then back.
click 0.727 0.502 # Achievements
wait_log "scene 'Achievements' loaded" 20
sleep 1
shot list-before
grep -qF "achievement notification" "$log" && fail "a notification before any song"
# The list scrolls to its last rows, which stay above the bottom banner.
drag 0.5 0.8 0.2
drag 0.5 0.8 0.2
sleep 1.2
shot list-end
click 0.125 0.053 # Back
wait_log "scene 'Home' loaded" 20 2

# Start, free play, Lantern Walk (the tutorial never collects achievements): bought for 50 of the
# new player's coins on its card, then Easy and Play.
free_play_song lantern
click $CARD_COIN_UNLOCK
wait_log "[Toast] Unlocked successfully" 10
# The bought song is announced on a panel over the list: closed.
wait_log "announced as unlocked" 10
sleep 0.8
click 0.680 0.684 # Close
sleep 0.5
click $CARD_EASIER
sleep 0.3
click $CARD_PLAY
wait_log "scene 'Game' loaded" 45
python3 "$here/lane_player.py" "$window" "$log" 95 >"$out/player.txt" || fail "the lane player saw nothing to play"
wait_log "scene 'GameResult' loaded" 30
wait_log "achievement notification: first-song" 10
sleep 1.5
shot result

# The leaderboard button: the mode's board with this game's score on it, then back home by the
# mode select.
click 0.8125 0.947
wait_log "scene 'Leaderboard' loaded" 20
# A player without a name is asked for one first; Save keeps the name typed (none: "Anonymous").
sleep 1
shot leaderboard-name
click 0.5 0.555 # Save
wait_log "leaderboard FreePlay: 1 players shown" 10
sleep 1
shot leaderboard
click 0.5 0.850 # Back, above the banner
# The board goes back to the free-play panel; its Back shows the modes, whose Home goes home.
wait_log "scene 'ModeSelect4' loaded" 20 2
sleep 1
click 0.117 0.035
sleep 1
click 0.5 0.546
wait_log "scene 'Home' loaded" 20 3
click 0.727 0.502 # Achievements
wait_log "scene 'Achievements' loaded" 20 2
sleep 1
shot list-after
stop_game

grep -qF "achievement reward: 50 coins" "$log" || fail "the first-song reward was not written"
[ "$(grep -cF "achievement notification: first-song" "$log")" -eq 1 ] || fail "first-song shown more than once"
echo "window progress: collected $(grep -oE 'achievement notification: [a-z-]+' "$log" | sed 's/.*: //' | paste -sd' ')"
echo "window progress: passed in $((SECONDS - started)) s; screenshots in $out"
