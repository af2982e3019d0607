# Shared steps of the window checks: a virtual X display of our own, the game started in it, and
# real X input to its window (xdotool). A check sources this file after setting `exe` and `out`.
#
#   start_display [SIZE]      Xvfb on a free display number, exported as DISPLAY
#   start_game ARGS...        the game with --data-dir "$out/data" and the log in "$out/game.log"
#   find_window               waits for the game's window and focuses it (sets `window`)
#   wait_log TEXT SECONDS [N] waits until the log holds TEXT N times (on the home screen, until it
#                             is ready, then closes the login bonus that opened by itself)
#   click FX FY               clicks a point given as fractions of the window
#   shot NAME                 a screenshot, "$out/NAME.png"
#   stop_game                 SIGTERM, then expects a clean exit within 20 s
#   fail MESSAGE              prints the message and the log's last lines, exits 1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
if [ -z "${exe:-}" ]; then
  exe="$root/build/asan/app/ostrebay"
  [ -x "$exe" ] || exe="$root/build/release/app/ostrebay"
fi
log="$out/game.log"
xvfb_pid=""
game_pid=""
window=""
check_name="${check_name:-window check}"

# Names the frames of the sanitizer reports in the log ("(module+0xoffset)" becomes
# "in function file:line (module+0xoffset)").
name_frames() {
  command -v llvm-symbolizer >/dev/null || return 0
  python3 - "$log" <<'PY' || true
import re, subprocess, sys
path = sys.argv[1]
frame = re.compile(r"^(    #\d+ 0x[0-9a-f]+) +\((/[^()+]+)\+(0x[0-9a-f]+)\)$")
lines = open(path, errors="replace").read().split("\n")
wanted = {}
for line in lines:
    m = frame.match(line)
    if m:
        wanted.setdefault(m.group(2), set()).add(m.group(3))
names = {}
for module, offsets in wanted.items():
    offsets = sorted(offsets)
    out = subprocess.run(["llvm-symbolizer", "--obj=" + module, "--inlining=false"], input="\n".join(offsets),
                         capture_output=True, text=True).stdout.strip().split("\n\n")
    for offset, answer in zip(offsets, out):
        parts = answer.split("\n")
        if len(parts) >= 2 and parts[0] != "??":
            names[(module, offset)] = parts[0] + " " + parts[1]
named = []
for line in lines:
    m = frame.match(line)
    if m and (m.group(2), m.group(3)) in names:
        line = f"{m.group(1)} in {names[(m.group(2), m.group(3))]} ({m.group(2)}+{m.group(3)})"
    named.append(line)
open(path, "w").write("\n".join(named))
PY
}

fail() {
  echo "$check_name: FAILED: $*" >&2
  if [ -f "$log" ]; then
    # A game that has ended wrote its sanitizer report with addresses only (see start_game).
    { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; } || name_frames
    echo "--- last lines of $log" >&2
    tail -n 25 "$log" >&2
  fi
  exit 1
}
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[ -x "$exe" ] || fail "no executable at $exe"

rm -rf "$out"
mkdir -p "$out"
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Each check must end well inside two minutes, even on a slow machine; a check that plays a whole
# song by the lane player and walks the menus around it sets a longer `check_budget` first.
started=$SECONDS
budget() { [ $((SECONDS - started)) -lt "${check_budget:-110}" ] || fail "out of time (${check_budget:-110} s)"; }

# Polls until the log holds `text` at least `count` times, for at most `seconds`.
wait_log() {
  local text="$1" seconds="$2" count="${3:-1}" until=$((SECONDS + $2))
  while [ "$(grep -cF -- "$text" "$log" 2>/dev/null || true)" -lt "$count" ]; do
    [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && fail "the game ended while waiting for \"$text\""
    [ $SECONDS -lt $until ] || fail "no \"$text\" in the log after $seconds s"
    budget
    sleep 0.1
  done
  # The home screen takes clicks once its start-up is over (the first launch's intro included).
  if [ "$text" = "scene 'Home' loaded" ]; then
    until [ "$(grep -E "scene 'Home' loaded|home: ready" "$log" | tail -n1 | grep -c 'home: ready')" -ge 1 ]; do
      [ $SECONDS -lt $until ] || fail "the home screen was not ready after $seconds s"
      budget
      sleep 0.1
    done
    close_login_bonus
  fi
}

# The login bonus opens by itself once a run while a day waits to be claimed, over the middle of
# the home screen: closed here unless the check is about it (`keep_login_bonus=1`).
login_bonus_closed=""
close_login_bonus() {
  [ -z "${keep_login_bonus:-}" ] || return 0
  [ "$login_bonus_closed" != "$game_pid" ] || return 0
  # Only a popup opened on the home screen shown now: a home built again (the cloud catalogue
  # arriving) drops the earlier one, and the bonus opens by itself once a run.
  awk '/scene .Home. loaded/ { open = 0 } /the popup opens/ { open = 1 } END { exit !open }' "$log" 2>/dev/null ||
    return 0
  login_bonus_closed="$game_pid"
  { [ -n "$window" ] && xdotool getwindowname "$window" >/dev/null 2>&1; } || find_window
  sleep 0.5
  click 0.719 0.737 # Close
  sleep 0.3
}

shot() {
  if command -v convert >/dev/null; then
    xwd -id "$window" -silent | convert xwd:- "$out/$1.png" || true
  else
    xwd -id "$window" -silent >"$out/$1.xwd" || true
  fi
}

# Clicks a point given as fractions of the window (the window keeps the screen's shape, so a
# fraction is the same place on the screen at any window size).
click() {
  local geometry w h
  geometry="$(xdotool getwindowgeometry --shell "$window")"
  w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
  h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
  xdotool mousemove --window "$window" "$(awk -v f="$1" -v s="$w" 'BEGIN { printf "%d", f * s }')" \
    "$(awk -v f="$2" -v s="$h" 'BEGIN { printf "%d", f * s }')"
  sleep 0.2
  xdotool click 1
}

# Drags with the mouse straight up or down: at x from y0 to y1, all fractions of the window.
#   drag X Y0 Y1
drag() {
  local geometry w h
  geometry="$(xdotool getwindowgeometry --shell "$window")"
  w="$(echo "$geometry" | sed -n 's/^WIDTH=//p')"
  h="$(echo "$geometry" | sed -n 's/^HEIGHT=//p')"
  xdotool mousemove --window "$window" "$(awk -v f="$1" -v s="$w" 'BEGIN { printf "%d", f * s }')" \
    "$(awk -v f="$2" -v s="$h" 'BEGIN { printf "%d", f * s }')" mousedown 1
  for k in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" "$(awk -v f="$1" -v s="$w" 'BEGIN { printf "%d", f * s }')" \
      "$(awk -v a="$2" -v b="$3" -v k="$k" -v s="$h" 'BEGIN { printf "%d", (a + (b - a) * k / 8) * s }')"
    sleep 0.05
  done
  xdotool mouseup 1
}

# A display of our own: Xvfb picks a free number and writes it to fd 3. SIZE (optional) is the
# screen, 1280x1024x24 by default.
start_display() {
  exec 3>"$out/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  until [ -s "$out/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start ($(cat "$out/xvfb.log"))"
    budget
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$out/display")"
}

# A sanitizer build checks leaks at exit. Mesa's GL driver, which SDL unloads before that report,
# leaves allocations that no stack can name, so such a build draws with SDL's software renderer
# (Xvfb has no graphics hardware either way); libdbus's are suppressed (lsan.supp).
# The report at exit is written with addresses only: naming every frame reads the debug
# information of each library on the stack, many seconds on a busy machine, inside the 20 s the
# exit has. A report that fails the check is named afterwards (name_frames), in its log.
start_game() {
  if ldd "$exe" | grep -q libasan; then
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
    export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}symbolize=0"
  fi
  "$exe" --data-dir "$out/data" --log-level debug "$@" >"$log" 2>&1 &
  game_pid=$!
}

find_window() {
  window=""
  until [ -n "$window" ]; do
    window="$(xdotool search --name '^Ostrebay$' 2>/dev/null | head -n1 || true)"
    budget
    [ -n "$window" ] || sleep 0.1
  done
  timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
  sleep 0.5
}

# A leak report at exit whose every allocation was made inside libdbus, or inside a library
# already unloaded (SDL loads D-Bus by itself and unloads it when it quits), belongs to the
# platform, not to the game. Any other report, or any other sanitizer error, does not pass.
only_platform_leaks() {
  grep -q "ERROR: LeakSanitizer" "$log" || return 1
  grep -qE "ERROR: AddressSanitizer|runtime error:" "$log" && return 1
  ! awk '/ERROR: LeakSanitizer/ { on = 1 }
         on && /^    #[0-9]+ / && !/asan_malloc_linux|libasan\.so|libdbus-1\.so|<unknown module>/ { bad = 1 }
         END { exit bad ? 0 : 1 }' "$log"
}

stop_game() {
  kill -TERM "$game_pid"
  for _ in $(seq 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within 20 s of SIGTERM"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  if [ "$status" -ne 0 ] && only_platform_leaks; then
    echo "$check_name: the game's exit reported leaks inside libdbus or unloaded libraries only; passed on"
    status=0
  fi
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
}

# The road from the home screen to a song (fractions of the window, a 640 x 1136 layout): Start,
# then mode select's Free play; a search puts the song found first in the list, where its card's
# controls stand at fixed places.
HOME_START="0.5 0.352"
MODES_FREE_PLAY="0.5 0.405"
FREE_PLAY_SEARCH="0.5 0.167"
CARD_EASIER="0.101 0.371"
CARD_HARDER="0.429 0.371"
CARD_OPTIONS="0.531 0.456"
CARD_PLAY="0.826 0.456"
CARD_COIN_UNLOCK="0.858 0.429"

#   free_play_song TEXT [N]   from home: Start, Free play, TEXT typed into the search box; N is how
#                             many times mode select has loaded in this run once there (default 1)
free_play_song() {
  click $HOME_START
  wait_log "scene 'ModeSelect4' loaded" 30 "${2:-1}"
  sleep 1
  # Mode select may reopen the free-play panel by itself (the one the player left); a click on Free
  # play then would land on the list's first card.
  local loaded
  loaded="$(grep -nF "scene 'ModeSelect4' loaded" "$log" | tail -n1 | cut -d: -f1)"
  if ! tail -n +"$loaded" "$log" | grep -qF "mode select: sub-screen 'FreePlay'"; then
    click $MODES_FREE_PLAY
    sleep 1
  fi
  click $FREE_PLAY_SEARCH
  sleep 0.3
  xdotool type --delay 100 "$1"
  sleep 1
  shot "free-play-$1"
}

# A new player's first Start goes straight into a song; a check that takes the road through mode
# select on a fresh data folder turns that off with this remote configuration (in "$out").
no_first_song_config() {
  echo '{"IGTSGIFT": 0}' >"$out/no-first-song.json"
  export OSTREBAY_REMOTE_CONFIG="$out/no-first-song.json"
}

#   mode_buttons              on mode select: Back to its mode buttons when it reopened the story
#                             or free-play panel the player left
mode_buttons() {
  local loaded
  loaded="$(grep -nF "scene 'ModeSelect4' loaded" "$log" | tail -n1 | cut -d: -f1)"
  if tail -n +"${loaded:-1}" "$log" | grep -qE "mode select: sub-screen '(FreePlay|StoryMode)'"; then
    click 0.117 0.035
    sleep 1
  fi
}

# The content server of the build beside the executable, serving its demo content with downloads
# paced to `kbps` KB/s; sets `content` and `server_pid` and points the game's remote configuration
# at it. Its log is "$out/server.log".
start_content_server() {
  local build server_exe
  build="$(dirname "$(dirname "$exe")")"
  server_exe="$build/devtools/contentserver/contentserver"
  content="$build/devtools/contentserver/content"
  [ -x "$server_exe" ] || fail "no content server at $server_exe"
  ASAN_OPTIONS=detect_leaks=0 "$server_exe" --content "$content" --port 0 --port-file "$out/port" \
    --throttle-kbps "$1" >"$out/server.log" 2>&1 &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; cleanup' EXIT
  for _ in $(seq 100); do [ -s "$out/port" ] && break; sleep 0.1; done
  [ -s "$out/port" ] || fail "the content server did not start"
  export OSTREBAY_REMOTE_CONFIG="http://127.0.0.1:$(cat "$out/port")/config.json"
}

# The game-over screen waits for the player: answers its `count`-th showing (within `seconds`)
# with Space, its key for Next.
pass_game_over() {
  wait_log "game over screen shown" "$1" "${2:-1}"
  sleep 0.3
  xdotool key --window "$window" space
}

# P resumes a paused game; Play may offer an interstitial first, closed once its countdown ended.
resume_game() {
  local before
  before="$(grep -cF "[Ads] interstitial shown" "$log" || true)"
  xdotool key p
  for _ in $(seq 1 30); do
    grep -qF "pause: game resumed" "$log" && return 0
    if [ "$(grep -cF "[Ads] interstitial shown" "$log" || true)" -gt "$before" ]; then
      sleep 3.2
      click 0.906 0.123 # the ad's close button
      break
    fi
    sleep 0.1
  done
  wait_log "pause: game resumed" 10
}

# Waits up to $1 seconds for scene text $2 (its ${3:-1}th load); an interstitial that comes first
# (a replay or a leave offers one) is closed once its countdown ended.
wait_scene_past_interstitial() {
  local before
  before="$(grep -cF "[Ads] interstitial shown" "$log" || true)"
  for _ in $(seq 1 $(($1 * 10))); do
    [ "$(grep -cF "$2" "$log" || true)" -ge "${3:-1}" ] && return 0
    if [ "$(grep -cF "[Ads] interstitial shown" "$log" || true)" -gt "$before" ]; then
      sleep 3.2
      click 0.906 0.123 # the ad's close button
      break
    fi
    sleep 0.1
  done
  wait_log "$2" "$1" "${3:-1}"
}
