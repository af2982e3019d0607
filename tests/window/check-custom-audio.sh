#!/usr/bin/env bash
# Window check of the player's own audio: a generated WAV is dropped on the home screen through a
# real X drag-and-drop (xdnd_drop.c, built here), so the game gets the window system's drop-file
# event; the file is analysed with its progress on the overlay, the hero picker opens with NEXT
# (picker.png), the rewarded ad plays, and the free-play game that follows plays the dropped file
# as its music (game.png). Then the beat recorder in developer mode: START plays the current song
# through the beat detector, whose spectrum is drawn as a line per bin (recorder.png), and FINISH
# saves the beats. Asserts from the log.
#
# usage: tests/window/check-custom-audio.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-custom-audio}"
check_name="window custom audio"
. "$(dirname "$0")/lib.sh"

NEXT="0.874 0.035"

command -v cc >/dev/null || fail "no C compiler for the drop tool"
cc -O1 -o "$out/xdnd_drop" "$here/xdnd_drop.c" -lX11 || fail "cannot build the drop tool (libx11-dev)"
# Eight seconds of tone bursts, two a second, over a quiet hum.
python3 - "$out/dropped tune.wav" <<'PY'
import math, struct, sys, wave
rate = 44100
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    frames = bytearray()
    for i in range(rate * 8):
        t = i / rate
        k = math.fmod(t, 0.5)
        v = 0.8 * math.sin(2 * math.pi * 880 * t) * (1 - k / 0.06) if k < 0.06 else 0.0
        v += 0.05 * math.sin(2 * math.pi * 220 * t)
        frames += struct.pack("<h", int(v * 32767))
    w.writeframes(bytes(frames))
PY

start_display
start_game --ads rewarded
wait_log "scene 'Home' loaded" 60
find_window
geometry="$(xdotool getwindowgeometry --shell "$window")"
w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
"$out/xdnd_drop" "$window" $((w / 2)) $((h / 2)) "$out/dropped tune.wav" >"$out/drop.txt" 2>&1 ||
  fail "the drop did not go through: $(cat "$out/drop.txt")"
wait_log "the player's audio file $out/dropped tune.wav" 10
wait_log "scene 'DataConvert' loaded" 20
wait_log "Onset count" 30
onsets="$(grep -o 'Onset count [0-9]*' "$log" | tail -n1 | awk '{print $3}')"
[ "$onsets" -ge 10 ] || fail "only $onsets onsets in 16 tone bursts"
sleep 1.5
shot picker
click $NEXT
wait_log "[Ads] rewarded shown" 10
sleep 3.4
click 0.906 0.123 # the ad's close button, shown once its countdown ended
wait_log "scene 'Game' loaded" 45
wait_log "music: the player's audio dropped tune for " 20
sleep 4
shot game
stop_game

start_game --dev --scene GenerateData
wait_log "scene 'GenerateData' loaded" 60
find_window
click 0.3125 0.194 # START
wait_log "StartGenerateData :: songID :: " 10
wait_log "Beat!!! --- currentTime" 20
sleep 1.5
shot recorder
click 0.6875 0.194 # FINISH
wait_log "numNote :: " 10
stop_game
echo "$check_name: passed ($onsets onsets; screenshots in $out)"
