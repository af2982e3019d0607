#!/usr/bin/env python3
"""Plays the game scene by looking at the window, as a person would: reads the window's pixels
(xwd), and when a coloured arrow reaches a lane's grey receptor it presses that lane's key with
xdotool (real X test events to the focused window). Once, after its first presses, it pauses with
Escape, waits, and resumes with P. Runs until the log file shows the result scene or the time runs
out. Prints what it did; exits non-zero when it saw no arrow at all.

With --rising (anywhere on the line) it plays rising notes: the judgement row is the one near the
top and the arrows come up to it from below. With --no-pause it never pauses. It stops at the first
result scene the log shows ("GameResult" or "ChallengeGameResult").

usage: lane_player.py [--rising] [--no-pause] WINDOW_ID LOG_FILE TIMEOUT_SECONDS [PAUSE_SHOT.xwd]
"""

import struct
import subprocess
import sys
import time

LANE_KEYS = ["d", "f", "j", "k"]
# Lane centres as fractions of the window width: four lanes of equal width across the screen.
LANE_X = [0.125, 0.375, 0.625, 0.875]


def grab(window):
    data = subprocess.run(["xwd", "-id", str(window), "-silent"], capture_output=True, check=True).stdout
    h = struct.unpack(">25I", data[:100])
    header_size, width, height = h[0], h[4], h[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = h[7], h[11], h[12], h[19]
    if bits_per_pixel != 32:
        raise SystemExit("lane_player: needs a 24-bit display (got %d bits per pixel)" % bits_per_pixel)
    return width, height, bytes_per_line, byte_order, memoryview(data)[header_size + ncolors * 12:]


def rgb(img, x, y):
    _, _, bpl, order, px = img
    i = y * bpl + x * 4
    return (px[i + 2], px[i + 1], px[i]) if order == 0 else (px[i + 1], px[i + 2], px[i + 3])


def coloured(c):
    return max(c) - min(c) > 80 and max(c) > 120


def grey(c):
    return max(c) - min(c) < 30 and max(c) > 110


RISING = "--rising" in sys.argv
NO_PAUSE = "--no-pause" in sys.argv


def grey_middle(img, x):
    """Middle of the grey receptor arrow in a column of the lower half of the window (of the upper
    half below the HUD's lines for rising notes), or None: from its first grey pixel to its last
    within an eighth of the window's height."""
    h = img[1]
    span = range(h * 12 // 100, h // 2) if RISING else range(h // 2, h - 1)
    rows = [y for y in span if grey(rgb(img, x, y))]
    if not rows:
        return None
    rows = [y for y in rows if y < rows[0] + h // 8]
    return (rows[0] + rows[-1]) // 2 if rows[-1] - rows[0] > h // 40 else None


def find_receptor_line(img):
    """The receptor row: grey arrows at the same height in all four lanes."""
    w, h = img[0], img[1]
    middles = [grey_middle(img, int(fx * w)) for fx in LANE_X]
    if None in middles or max(middles) - min(middles) > h // 50:
        return None
    return sum(middles) // 4


def arrow_centre(img, x, top, bottom):
    """Middle of the coloured run nearest the line in a column between top and bottom, or None:
    the lowest for falling notes, the highest for rising ones."""
    ys = [y for y in range(top, bottom, 2) if coloured(rgb(img, x, y))]
    if not ys:
        return None
    if RISING:
        ys = [-y for y in reversed(ys)]
    run = [ys[-1]]
    for y in reversed(ys[:-1]):
        if run[-1] - y > 6:
            break
        run.append(y)
    middle = (run[0] + run[-1]) // 2
    return -middle if RISING else middle


def log_has(path, text):
    with open(path, errors="replace") as f:
        return text in f.read()


def press(key):
    subprocess.run(["xdotool", "key", key], check=False)


def log_count(path, text):
    with open(path, errors="replace") as f:
        return f.read().count(text)


def close_resume_interstitial(window, log, w, h, ads_before):
    """Play after a pause may offer an interstitial first; the game resumes once it is closed."""
    for _ in range(30):
        if log_count(log, "[Ads] interstitial shown") > ads_before:
            time.sleep(3.2)  # the close button shows once the ad's countdown ended
            subprocess.run(["xdotool", "mousemove", "--window", str(window), str(int(0.906 * w)),
                            str(int(0.123 * h)), "click", "1"], check=False)
            time.sleep(0.5)
            return
        if log_has(log, "pause: game resumed"):
            return
        time.sleep(0.1)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    window, log, timeout = int(args[0]), args[1], float(args[2])
    pause_shot = args[3] if len(args) > 3 else None
    deadline = time.monotonic() + timeout
    line, previous = None, None
    while line is None and time.monotonic() < deadline:
        found = find_receptor_line(grab(window))
        if found is not None and found == previous:
            line = found  # the same twice: the scene has settled
        previous = found
        if line is None:
            time.sleep(0.1)
    if line is None:
        print("lane_player: no receptor row found")
        return 1
    print("lane_player: receptor line at y=%d" % line)

    armed = [True] * 4  # a lane is armed until its arrow is pressed, and again once it is gone
    presses, paused = 0, False
    last_check = 0.0
    while time.monotonic() < deadline:
        img = grab(window)
        w, h = img[0], img[1]
        reach = h // 5  # look this far above the line for arrows on their way
        for lane, fx in enumerate(LANE_X):
            if RISING:
                y = arrow_centre(img, int(fx * w), max(0, line - h // 40), min(h, line + reach))
            else:
                y = arrow_centre(img, int(fx * w), max(0, line - reach), min(h, line + h // 40))
            if y is None:
                armed[lane] = True
                continue
            # Pressed a little before the middle reaches the line: the key takes a few
            # milliseconds to arrive and the arrow keeps moving.
            near = y <= line + h // 60 if RISING else y >= line - h // 60
            if armed[lane] and near:
                press(LANE_KEYS[lane])
                armed[lane] = False
                presses += 1
        if not paused and not NO_PAUSE and presses >= 3:
            paused = True
            time.sleep(0.3)
            press("Escape")
            time.sleep(1.0)
            if pause_shot:
                with open(pause_shot, "wb") as f:
                    f.write(subprocess.run(["xwd", "-id", str(window), "-silent"], capture_output=True).stdout)
            ads_before = log_count(log, "[Ads] interstitial shown")
            press("p")
            close_resume_interstitial(window, log, w, h, ads_before)
            print("lane_player: paused with Escape and resumed with P after %d presses" % presses)
        now = time.monotonic()
        if now - last_check > 0.25:
            last_check = now
            if log_has(log, "scene 'GameResult' loaded") or log_has(log, "scene 'ChallengeGameResult' loaded"):
                break
        time.sleep(0.005)
    print("lane_player: %d lane presses" % presses)
    return 0 if presses > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
