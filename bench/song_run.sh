#!/usr/bin/env bash
# Whole-run measurement: each built-in song played headless in automatic play, then a dense
# 3-minute chart (3,600 notes), timed from outside, reported as multiples of real time (game
# seconds per wall second). Needs the release build.
# Give other executables as arguments to compare them side by side in the same run (each song is
# played by each one in turn): bench/song_run.sh /tmp/ostrebay-before build/release/app/ostrebay
# The dense chart is published by the content server as the demo's downloadable song (its bundle
# made here with songgen and bundlepack, from the build in BUILD, default build/release); each
# executable downloads it once, untimed, then plays it. SONGS=dense (or builtin) runs one part only;
# WINDOW=1 then plays the dense chart in a window (Xvfb) too and reports its peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/release/app/ostrebay)
build="${BUILD:-build/release}"
songs="${SONGS:-all}"
work=$(mktemp -d)
server_pid=""
trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# Plays one song with each executable; prints the game seconds, wall seconds and the ratio of each.
play() {
  local label=$1 song=$2 difficulty=$3 i=0
  local line
  line=$(printf "%-13s difficulty %d:" "$label" "$difficulty")
  for bin in "${bins[@]}"; do
    i=$((i + 1))
    mkdir -p "$work/data-$i"
    start=$(date +%s.%N)
    frames=$("$bin" --headless --song "$song" --difficulty "$difficulty" --autoplay --data-dir "$work/data-$i" \
      --log-level error | awk '/^ran/ {print $2}')
    end=$(date +%s.%N)
    line+=$(awk -v f="$frames" -v a="$start" -v b="$end" \
      'BEGIN { w = b - a; g = f / 60; printf "  %6.1f s in %.3f s = %5.0fx", g, w, g / w }')
  done
  echo "$line"
}

if [ "$songs" != dense ]; then
  for song in tutorial lantern-walk paper-kites; do
    for difficulty in 0 1 2; do play "$song" "$song" "$difficulty"; done
  done
fi
[ "$songs" != builtin ] || exit 0

# The dense chart: 150 bpm, 8 notes a beat for 3 minutes, both sides' lanes in turn, every fourth
# note a short hold; the same chart for every difficulty. Its stage is the demo's without the video.
content="$work/content"
demo=devtools/contentserver/demo/bundles/river-lights
for tool in songgen/songgen bundlepack/bundlepack contentserver/contentserver; do
  [ -x "$build/devtools/$tool" ] || { echo "no $build/devtools/$tool (build songgen, bundlepack, contentserver and contentserver_demo)" >&2; exit 1; }
done
[ -d "$build/devtools/contentserver/content" ] || { echo "no demo content in $build (build contentserver_demo)" >&2; exit 1; }
cp -r "$build/devtools/contentserver/content" "$content"
mkdir -p "$work/bundle/Level" "$work/bundle/maps" "$work/music/MusicData"
python3 - "$work/bundle" "$demo/maps/river-lights.json" <<'PY'
import json, sys
out, stage = sys.argv[1], sys.argv[2]
BPM, PER_BEAT, SECONDS, BEATS = 150, 8, 180, 4
count = SECONDS * BPM // 60 * PER_BEAT
step = 60000.0 / BPM / PER_BEAT
per_section = BEATS * PER_BEAT
sections = []
for first in range(0, count, per_section):
    notes = [[2000 + i * step, i % 8, 150 if i % 4 == 0 else 0, "", 60 + i % 12]
             for i in range(first, min(count, first + per_section))]
    sections.append({"sectionBeats": BEATS, "typeOfSection": 0, "mustHitSection": (first // per_section) % 2 == 0,
                     "partnerSection": False, "altAnim": False, "changeBPM": False, "bpm": BPM,
                     "sectionNotes": notes})
chart = {"song": {"song": "River Lights", "bpm": BPM, "speed": 2.4, "player1": "hero", "player2": "rival",
                  "stage": "river-lights", "needsVoices": True, "validScore": True, "notes": sections}}
for suffix in ("", "-easy", "-hard"):
    with open(f"{out}/Level/river-lights{suffix}.json", "w") as f:
        json.dump(chart, f)
with open(stage) as f:
    m = json.load(f)
for c in m.get("components", []):
    c.pop("videoPlayer", None)
    c.pop("isYoutubeVideoOnly", None)
m["children"] = [c for c in m.get("children", []) if c.get("name") != "video"]
with open(f"{out}/maps/river-lights.json", "w") as f:
    json.dump(m, f)
PY
"$build/devtools/songgen/songgen" --chart "$work/bundle/Level/river-lights.json" --id river-lights \
  --out "$work/music/MusicData" >/dev/null
"$build/devtools/bundlepack/bundlepack" --out "$content/files/bundles/river-lights.zip" \
  --dir "$work/bundle" --dir "$work/music" >/dev/null
"$build/devtools/contentserver/contentserver" --content "$content" --port 0 --port-file "$work/port" \
  >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "the content server did not start" >&2; exit 1; }
export OSTREBAY_REMOTE_CONFIG="http://127.0.0.1:$(cat "$work/port")/config.json"
# The download, once per executable and untimed (kept in its data folder per difficulty).
i=0
for bin in "${bins[@]}"; do
  i=$((i + 1))
  mkdir -p "$work/data-$i"
  "$bin" --headless --song river-lights --difficulty 2 --autoplay --data-dir "$work/data-$i" --log-level error \
    --result-json "$work/first-$i.json" >/dev/null
  [ $i -gt 1 ] || python3 - "$work/first-$i.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
print("dense chart, first play:", sum(r.get(k, 0) for k in ("perfect", "good", "cool", "bad", "miss")), "notes judged")
PY
done
for _ in 1 2 3 4 5; do play "dense (3,600)" river-lights 2; done

# WINDOW=1: the dense chart once more with each executable, in a window on a display of its own
# (Xvfb), at real speed; the peak resident set (VmHWM) is sampled every half second.
[ "${WINDOW:-0}" = 1 ] || exit 0
command -v Xvfb >/dev/null 2>&1 || { echo "no Xvfb: no window figure" >&2; exit 0; }
out="$work/window"
check_name="dense chart in a window"
# shellcheck source=../tests/window/lib.sh
exe="${bins[0]}" . tests/window/lib.sh
trap 'cleanup; [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_display
line=$(printf "%-13s in a window:" "dense (3,600)")
i=0
for bin in "${bins[@]}"; do
  i=$((i + 1))
  "$bin" --song river-lights --difficulty 2 --autoplay --data-dir "$work/data-$i" --log-level debug \
    >"$work/window-$i.log" 2>&1 &
  pid=$!
  peak=0
  for _ in $(seq 480); do # at most four minutes
    kill -0 "$pid" 2>/dev/null || break
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -z "$hwm" ] || peak=$hwm
    grep -qF "scene 'GameResult" "$work/window-$i.log" 2>/dev/null && break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  line+=$(awk -v k="$peak" 'BEGIN { printf "  peak %6.1f MB", k / 1024 }')
done
echo "$line"
