#!/usr/bin/env bash
# Window check of the settings screens and both latency calibrations, driven with real X clicks
# and key presses:
#   1. home: Settings, its Play page's "Tap to the beat" opens the tap-to-beat calibration; Space once per beat, Return
#      saves; the settings screen then shows the saved note delay next to the engine's own output
#      latency (calibration.png, settings.png);
#   2. settings, Play page: tap area up to HIGH, language forward (the title is translated,
#      language.png) and back, quality and frame rate stepped; every change logged as applied;
#   3. the note-delay test: Return starts the tutorial song, Space on its first notes, A applies
#      the mean, Return saves (notedelay.png); Back shows the saved value in the settings;
#   4. Sound & HUD page: the frame counter and the HUD switched off; Back goes home; a song played
#      shows the receptors on the high line, no frame counter, no information line and no health
#      bar (game.png);
#   5. a second run opened on the mode select: its Settings button opens the settings, whose Back
#      returns there; the locked Challenges button shows the week to clear (modelock.png).
#
# usage: tests/window/check-settings.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-settings}"
check_name="settings check"
. "$(dirname "$0")/lib.sh"

# Fractions of the window of the settings screen's controls (a 640 x 1138 layout).
PLAY_TAB="0.742 0.110"
SOUND_TAB="0.258 0.110"
TAP_AREA_NEXT="0.844 0.303"
LANGUAGE_NEXT="0.844 0.365"
LANGUAGE_PREVIOUS="0.391 0.365"
QUALITY_NEXT="0.844 0.180"
FPS_NEXT="0.844 0.242"
NOTE_DELAY_TEST="0.75 0.786"
SETTINGS_BACK="0.5 0.857"
FPS_SWITCH="0.25 0.444"
HUD_SWITCH="0.25 0.510"
TAP_TO_THE_BEAT="0.25 0.786"
HOME_SETTINGS="0.5 0.590"
NOTE_TEST_BACK="0.672 0.857"

start_display
start_game
wait_log "scene 'Home' loaded" 60
find_window
shot home

# 1. Home: Settings, then the Play page's tap-to-beat calibration.
click $HOME_SETTINGS
wait_log "scene 'Setting' loaded" 20
sleep 0.5
click $PLAY_TAB
sleep 0.5
click $TAP_TO_THE_BEAT
wait_log "calibration: tap-to-beat started" 20
sleep 0.3
# A tap a beat, started just after the note's first arrival, so each press falls on the same
# side of its beat.
python3 - "$window" <<'PY'
import subprocess, sys, time
window = sys.argv[1]
start = time.monotonic() + 0.4
for k in range(5):
    while time.monotonic() < start + 2.0 * k:
        time.sleep(0.002)
    subprocess.run(["xdotool", "key", "--window", window, "space"], check=True)
PY
sleep 0.5
shot calibration
grep -qF "Measured" "$log" || fail "five steady taps gave no measurement"
xdotool key --window "$window" Return
wait_log "scene 'Setting' loaded" 20 2
sleep 1
shot settings
saved="$(sed -n "s/.*calibration: note delay \(-\?[0-9.]*\) ms saved for output ''.*/\1/p" "$log" | tail -n1)"
[ -n "$saved" ] || fail "Return saved no note delay"
grep -qF "settings: note delay ${saved}ms shown for output ''" "$log" || fail "the settings screen does not show the saved ${saved}ms"

# 2. The Play page's selectors.
click $PLAY_TAB
sleep 0.5
click $TAP_AREA_NEXT # MEDIUM -> HIGH
wait_log "settings: tap area HIGH" 10
click $QUALITY_NEXT
wait_log "settings: quality" 10
click $FPS_NEXT
wait_log "settings: frame rate" 10
click $LANGUAGE_NEXT
wait_log "settings: language " 10
sleep 0.5
shot language
click $LANGUAGE_PREVIOUS
wait_log "settings: language en" 10

# 3. The note-delay test on the tutorial song.
click $NOTE_DELAY_TEST
wait_log "scene 'SettingMusicDelay' loaded" 20
wait_log "calibration: test song ready" 20
sleep 0.5
# Return starts the song; Space lands on its first five notes (2.4 s to 4.8 s, 0.6 s apart).
python3 - "$window" <<'PY'
import subprocess, sys, time
window = sys.argv[1]
subprocess.run(["xdotool", "key", "--window", window, "Return"], check=True)
start = time.monotonic()
for k in range(5):
    while time.monotonic() < start + 2.4 + 0.6 * k + 0.05:
        time.sleep(0.002)
    subprocess.run(["xdotool", "key", "--window", window, "space"], check=True)
PY
sleep 0.5
wait_log "calibration: note 4 tapped" 10
xdotool key --window "$window" a
sleep 0.3
xdotool key --window "$window" Return
wait_log "ms saved for output" 10 2
sleep 0.5
shot notedelay
noted="$(sed -n "s/.*calibration: note delay \(-\?[0-9.]*\) ms saved for output ''.*/\1/p" "$log" | tail -n1)"
click $NOTE_TEST_BACK
wait_log "scene 'Setting' loaded" 20 3
grep -qF "settings: note delay ${noted}ms shown for output ''" "$log" || fail "the settings screen does not show the tested ${noted}ms"

# 4. The frame counter off, then a song: the game follows the settings.
click $SOUND_TAB
sleep 0.5
click $FPS_SWITCH
sleep 0.3
click $HUD_SWITCH
sleep 0.3
shot sound
click $SETTINGS_BACK
wait_log "scene 'Home' loaded" 20 2
free_play_song tut
click $CARD_PLAY
wait_log "scene 'Game' loaded" 45
sleep 4
shot game
stop_game
grep -qF "hud: refreshed, HUD off" "$log" || fail "the game did not take the HUD setting"
grep -qF "hud: refreshed, HUD on" "$log" && fail "the HUD came back in a game with the HUD setting off"

order="$(grep -oE "scene '[A-Za-z0-9]+' loaded" "$log" | sed -E "s/scene '([A-Za-z0-9]+)' loaded/\1/" | paste -sd' ')"
[ "$order" = "Home Setting SettingAdjustLatency Setting SettingMusicDelay Setting Home ModeSelect4 Game" ] || fail "scenes in the order '$order'"

# 5. The mode select's road to the settings and back, and its locked mode.
log="$out/modes.log"
start_game --scene ModeSelect4
wait_log "scene 'ModeSelect4' loaded" 60
find_window
sleep 1
mode_buttons # the song of step 4 left the free-play panel open
click 0.5 0.721 # Challenges, locked on a new profile
wait_log "warning shown: Clear" 10
sleep 0.3
shot modelock
grep -qF "scene 'Challenge' loaded" "$log" && fail "the locked Challenges button opened the mode"
click 0.5 0.614 # the warning's OK
sleep 0.3
click 0.5 0.633 # Settings
wait_log "scene 'Setting' loaded" 20
sleep 0.5
click $SETTINGS_BACK
wait_log "scene 'ModeSelect4' loaded" 20 2
stop_game
echo "settings check: note delays ${saved} ms and ${noted} ms measured and shown; passed in $((SECONDS - started)) s; screenshots in $out"
