#!/usr/bin/env bash
# Window check of the login bonus and the gacha on the home screen, with real clicks and days
# moved by --today:
#  1. First day: the popup opens by itself over the home screen (login-day1.png); Claim grants
#     day 1's coins and shows them in the reward popup (reward-coins.png); OK closes it.
#  2. Next day: it opens by itself again; closed, the Login Bonus button opens it, and day 2's
#     claim grants 5 star tickets.
#  3. The Gacha button opens the star wheel (gacha.png); Draw pays the 5 tickets, spins and shows
#     the reward won (gacha-reward.png).
#
# usage: tests/window/check-rewards.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-rewards}"
check_name="window rewards"
keep_login_bonus=1
. "$(dirname "$0")/lib.sh"

echo '{"GACHASE": 1}' >"$out/remote-config.json"
export OSTREBAY_REMOTE_CONFIG="$out/remote-config.json"
start_display

# --- 1. The first day --------------------------------------------------------------------------
start_game --today 2027-01-04
find_window
wait_log "scene 'Home' loaded" 60
wait_log "login bonus daily: 1 days" 10
wait_log "login bonus daily: a day to claim, the popup opens" 5
sleep 1
shot login-day1
click 0.281 0.737 # Claim
wait_log "login bonus daily: day 1 claimed" 5
sleep 0.5
shot reward-coins
click 0.5 0.649 # OK
sleep 0.3
stop_game

# --- 2. The next day, then the gacha ---------------------------------------------------------
start_game --today 2027-01-05
find_window
wait_log "scene 'Home' loaded" 60
wait_log "login bonus daily: 2 days" 10
wait_log "login bonus daily: a day to claim, the popup opens" 5
sleep 1
click 0.719 0.737 # Close
sleep 0.5
click 0.113 0.108 # Login Bonus
sleep 0.8
click 0.281 0.737 # Claim
wait_log "login bonus daily: day 2 claimed" 5
sleep 0.3
click 0.5 0.649 # OK
sleep 0.3
click 0.719 0.737 # Close
sleep 0.3
click 0.113 0.176 # Gacha
wait_log "gacha gacha_star opened" 5
sleep 0.8
shot gacha
click 0.281 0.799 # Draw
wait_log "gacha gacha_star: drew" 5
sleep 2.5
shot gacha-reward
click 0.5 0.649 # OK
sleep 0.3
stop_game

grep -qF "login bonus daily: day 2 claimed" "$log" || fail "day 2 was not claimed"
echo "window rewards: $(grep -oE 'gacha gacha_star: drew [a-z-]+' "$log" | tail -n1)"
echo "window rewards: passed in $((SECONDS - started)) s; screenshots in $out"
