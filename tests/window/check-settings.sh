#!/usr/bin/env bash
# Window check of the settings screens and both latency calibrations, driven with real X clicks
# and key presses:
#   1. home: Settings, its Play page's "Tap to the beat" opens the tap-to-beat calibration; a mouse
#      click on its pad once per beat, Done saves; the settings screen then shows the saved note
#      delay next to the engine's own output latency (calibration.png, settings.png);
#   2. settings, Play page: tap area up to HIGH, language forward (the title is translated,
#      language.png) and back, quality and frame rate stepped; every change logged as applied;
#   3. the note-delay test by mouse: Start plays the tutorial song, clicks on the strip on its
#      first notes, Apply takes the mean, Save stores it (notedelay.png); Back shows the saved value
#      in the settings;
#   4. Sound & HUD page: the frame counter and the HUD switched off; Back goes home; a song played
#      shows the receptors on the high line, no frame counter, no information line and no health
#      bar (game.png); Escape pauses it, the pause panel's Settings opens the settings over the
#      game: the tap area moved there moves the game's receptor line, the tap-to-beat calibration
#      is done there by mouse and the game takes its delay when the settings close (pausesettings.png,
#      pausecalibration.png, pauseback.png);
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
TAP_PAD="0.5 0.571"
TAP_DONE="0.5 0.865"
NOTE_START="0.172 0.791"
NOTE_APPLY="0.5 0.791"
NOTE_SAVE="0.828 0.791"
NOTE_STRIP="0.5 0.387"
PAUSE_SETTINGS="0.5 0.772"

# Mouse clicks where the pointer is, the first 0.4 s from now and then one every PERIOD seconds,
# each at FIRST + PERIOD x k (the clicks a player makes in time with what is heard).
#   timed_clicks COUNT FIRST PERIOD
timed_clicks() {
  python3 - "$1" "$2" "$3" <<'PY'
import subprocess, sys, time
count, first, period = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
start = time.monotonic()
for k in range(count):
    while time.monotonic() < start + first + period * k:
        time.sleep(0.002)
    subprocess.run(["xdotool", "click", "1"], check=True)
PY
}
# Puts the pointer on a point given as fractions of the window.
point_at() {
  local geometry w h
  geometry="$(xdotool getwindowgeometry --shell "$window")"
  w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
  h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
  xdotool mousemove --window "$window" "$(awk -v f="$1" -v s="$w" 'BEGIN { printf "%d", f * s }')" \
    "$(awk -v f="$2" -v s="$h" 'BEGIN { printf "%d", f * s }')"
  sleep 0.2
}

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
# The loading cover takes the clicks until it is gone.
wait_log "scene 'SettingAdjustLatency' loaded" 20
sleep 1
# A click a beat on the pad, started just after the note's first arrival, so each press falls on
# the same side of its beat.
point_at $TAP_PAD
timed_clicks 5 0.4 2.0
sleep 0.5
shot calibration
[ "$(grep -c "calibration: tap .* ms late" "$log")" -ge 5 ] || fail "the clicks on the pad were not taken as taps"
grep -qF "Measured" "$log" || fail "five steady clicks gave no measurement"
click $TAP_DONE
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
# Start plays the song; four clicks on the strip land on its first notes (0.6 s apart), each
# matched to the nearest note at the same lateness.
click $NOTE_START
point_at $NOTE_STRIP
timed_clicks 4 2.55 0.6
wait_log "calibration: note delay test started" 1
sleep 0.5
wait_log "Measured over 4 notes" 10
click $NOTE_APPLY
sleep 0.3
click $NOTE_SAVE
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
# The settings over the paused game: the line moves with the tap area (HIGH -> LOW), the
# calibration runs over it by mouse, and the game takes the delay when they close.
xdotool key --window "$window" Escape
wait_log "pause: game paused" 10
sleep 0.5
click $PAUSE_SETTINGS
sleep 0.5
click $PLAY_TAB
sleep 0.5
click $TAP_AREA_NEXT
wait_log "settings: the running game's receptor line moves to -3.9" 10
shot pausesettings
click $TAP_TO_THE_BEAT
wait_log "calibration: over the paused game" 10
sleep 0.3
point_at $TAP_PAD
timed_clicks 5 0.4 2.0
sleep 0.3
shot pausecalibration
click $TAP_DONE
sleep 0.5
paused_saved="$(sed -n "s/.*calibration: note delay \(-\?[0-9.]*\) ms saved for output ''.*/\1/p" "$log" | tail -n1)"
click $SETTINGS_BACK
wait_log "settings: the running game takes the note delay ${paused_saved} ms" 10
sleep 0.5
shot pauseback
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
