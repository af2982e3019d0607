#!/usr/bin/env bash
# Window check of the latency calibration and the settings screen: from home, a click opens the
# tap-to-beat calibration; Space is pressed once per beat with real X key presses; Return
# confirms; the settings screen then shows the saved note delay next to the engine's own output
# latency. Checked from the log (the measured value, the value saved, the scenes in order) and
# from screenshots (calibration.png, settings.png).
#
# usage: tests/window/check-settings.sh [EXECUTABLE [OUT_DIR]]
set -euo pipefail
exe="${1:-}"
out="${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/window-settings}"
check_name="settings check"
. "$(dirname "$0")/lib.sh"

start_display
start_game
wait_log "scene 'Home' loaded" 60
find_window
shot home

# Home: the Latency button, right of Settings under the song buttons.
click "${LATENCY_X:-0.69}" "${LATENCY_Y:-0.788}"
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
wait_log "scene 'Setting' loaded" 20
sleep 1
shot settings
stop_game

saved="$(sed -n "s/.*calibration: note delay \(-\?[0-9.]*\) ms saved for output ''.*/\1/p" "$log" | tail -n1)"
[ -n "$saved" ] || fail "Return saved no note delay"
grep -qF "settings: note delay ${saved}ms shown for output ''" "$log" || fail "the settings screen does not show the saved ${saved}ms"
order="$(grep -oE "scene '[A-Za-z]+' loaded" "$log" | sed -E "s/scene '([A-Za-z]+)' loaded/\1/" | paste -sd' ')"
[ "$order" = "Home SettingAdjustLatency Setting" ] || fail "scenes in the order '$order'"
echo "settings check: note delay ${saved} ms measured and shown; passed in $((SECONDS - started)) s; screenshots in $out"
