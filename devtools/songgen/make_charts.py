#!/usr/bin/env python3
"""Writes the charts of the built-in songs into assets/Level/.

The songs are authored here as phrases in a small note language; this script turns them into the
game's chart files for every difficulty. The JSON it writes is committed and is what ships: the
build never runs this script. Re-run it after editing a song:

    python3 devtools/songgen/make_charts.py

Phrase language: whitespace-separated tokens "<beat>:<degree>[~<hold>|=<hold>][e|n|h]".
  beat    offset in beats from the start of the section (0, 1.5, 2.25, ...)
  degree  scale step of the song's key (0 tonic, 2 third, 4 fifth, 7 octave; negative below)
  ~h      a hold of h beats on every difficulty that has the note
  =h      a hold of h beats on hard only (a tap elsewhere)
  e/n/h   the easiest difficulty that has the note. Without a letter: notes on even beats are on
          every difficulty, notes on odd beats from normal up, everything off the beat hard only.

On hard, every plain quarter note that is followed by another one a beat later gains a passing
note on the half beat between them, so hard moves in eighths.

Lanes follow the melody (scale step mod 4), so a phrase and its echo share a lane pattern.
"""

import json
import os
import re
import sys
from dataclasses import dataclass, replace
from fractions import Fraction

EASY, NORMAL, HARD = 0, 1, 2
DIFFICULTY_SUFFIX = {EASY: "-easy", NORMAL: "", HARD: "-hard"}
SPEED_FACTOR = {EASY: Fraction("1"), NORMAL: Fraction("1.1"), HARD: Fraction("1.2")}  # long form "speed"
# The compact form stores the scroll-speed offset that the long form's factor gives at the base speed.
BASE_BOX_SPEED = Fraction("6.25")
LEVEL_LETTER = {"e": EASY, "n": NORMAL, "h": HARD}

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
}


@dataclass(frozen=True)
class PhraseNote:
    beat: Fraction
    degree: int
    level: int
    hold: Fraction  # beats, on every difficulty that has the note
    hard_hold: Fraction  # beats, hard only


TOKEN = re.compile(r"^(?P<beat>\d+(?:\.\d+)?):(?P<deg>-?\d+)(?:(?P<kind>[~=])(?P<hold>\d+(?:\.\d+)?))?(?P<lvl>[enh])?$")


def phrase(text):
    notes = []
    for token in text.split():
        m = TOKEN.match(token)
        if not m:
            raise ValueError(f"bad token {token!r}")
        beat = Fraction(m["beat"])
        if beat.denominator not in (1, 2, 4):
            raise ValueError(f"{token!r}: notes sit on a sixteenth grid")
        if m["lvl"]:
            level = LEVEL_LETTER[m["lvl"]]
        elif beat.denominator == 1:
            level = EASY if beat.numerator % 2 == 0 else NORMAL
        else:
            level = HARD
        hold = Fraction(m["hold"]) if m["kind"] == "~" else Fraction(0)
        hard_hold = Fraction(m["hold"]) if m["kind"] == "=" else Fraction(0)
        notes.append(PhraseNote(beat, int(m["deg"]), level, hold, hard_hold))
    return notes


def shifted(notes, steps):
    """The phrase moved by a number of scale steps."""
    return [replace(n, degree=n.degree + steps) for n in notes]


def with_tail(notes, from_beat, text):
    """The phrase up to from_beat, then a new ending."""
    return [n for n in notes if n.beat < Fraction(from_beat)] + phrase(text)


def with_extra(notes, text):
    """The phrase with a few more notes woven in (usually hard-only fills)."""
    return sorted(notes + phrase(text), key=lambda n: n.beat)


@dataclass
class Section:
    player: bool  # mustHitSection: the player's answer; false for the opponent's call
    beats: int
    notes: list
    name: str = ""


@dataclass
class Song:
    id: str
    title: str
    week: int
    compact: bool
    bpm: int
    change_bpm: int
    change_section: int  # index into sections; the tempo changes at its start
    root: int  # midi pitch of the key's tonic
    scale: str
    sections: list


def call(beats, notes, name=""):
    return Section(False, beats, notes, name)


def answer(beats, notes, name=""):
    return Section(True, beats, notes, name)


def count_in(beats=4):
    return Section(False, beats, [], "count-in")


# ---------------------------------------------------------------------------------------------
# The songs

def tutorial():
    a = phrase("0:0 1:1 2:2 2.5:3 3:4n 4:2~2 6.5:1 7:0")
    a_echo = with_tail(a, 4, "4:4~2 6.5:5 7:4")
    b = phrase("0:3 1:2 2:1 2.5:2n 3:3 4:4~3")
    b_echo = with_tail(b, 4, "4:0~3")
    a2 = with_extra(with_tail(a, 6, "6.5:1 7:0=0.75"), "1.5:2 1.75:1")
    a2_echo = with_extra(with_tail(a_echo, 6, "6.5:5 7:4=0.75"), "1.5:2 1.75:3")
    c = phrase("0:4~1.5 2:3 2.5:2n 3:2 4:1~1.5 6:0~1.5")
    c_echo = phrase("0:4~1.5 2:5 2.5:6 3:6 4:7~3")
    sections = [
        count_in(),
        call(8, a, "a"), answer(8, a_echo, "a"),
        call(8, b, "b"), answer(8, b_echo, "b"),
        call(8, a2, "a2"), answer(8, a2_echo, "a2"),
        call(8, c, "coda"), answer(8, c_echo, "coda"),
    ]
    return Song("tutorial", "Tutorial", 0, False, 100, 96, 7, 60, "major", sections)


def lantern_walk():
    m1 = phrase("0:0 1:2 1.5:3 2:4 2.5:3 3:2 4:3~1.5 6:2 6.5:1n 7:0")
    m1_echo = with_tail(m1, 4, "4:4~1.5 6:5 6.5:4n 7:4")
    m2 = phrase("0:5 1:4 2:3 2.5:2 3:3 3.25:2 3.5:3 4:4 4.5:3n 5:2 5.5:1 6:0~1.5")
    m2_echo = with_tail(m2, 4, "4:4 4.5:5n 5:6 5.5:6 6:7~1.5")
    q1 = phrase("0:4 0.5:4 1:3 2:2~1")
    q1_echo = phrase("0:4 0.5:4 1:5 2:4~1")
    q2 = phrase("0:3 0.5:2 1:1 1.5:2n 2:0=1")
    q2_echo = phrase("0:3 0.5:4 1:5 1.5:6n 2:7=1")
    m1b = with_extra(with_tail(m1, 6, "6:2=0.75 7:1 7.5:0"), "3.25:1 3.5:2")
    m1b_echo = with_extra(with_tail(m1_echo, 6, "6:5=0.75 7:6 7.5:7"), "3.25:3 3.5:4")
    m3 = phrase("0:0 0.5:0 1:2 1.5:4 2:7~1 3.5:6 4:5 4.5:4n 5:3 5.5:2 6:4~1.5")
    m3_echo = with_tail(m3, 3.5, "3.5:8 4:9 4.5:8n 5:7 5.5:6 6:7~1.5")
    q3 = phrase("0:7 0.25:6 0.5:5 1:4 1.5:5n 2:4=1")
    q3_echo = phrase("0:7 0.25:8 0.5:9 1:7 1.5:8n 2:9=1")
    q4 = phrase("0:5 0.5:4 1:3 1.5:2 2:1~1")
    q4_echo = phrase("0:5 0.5:6 1:7 1.5:8 2:9~1")
    fin = with_tail(m1, 4, "4:4~1.5 6:3 6.5:1n 7:-1")
    fin_echo = phrase("0:0 0.25:1 0.5:2 1:4 1.5:3 2:4 2.5:5n 3:6 3.5:6 4:7~3")
    sections = [
        count_in(),
        call(8, m1), answer(8, m1_echo),
        call(8, m2), answer(8, m2_echo),
        call(4, q1), answer(4, q1_echo), call(4, q2), answer(4, q2_echo),
        call(8, m1b), answer(8, m1b_echo),
        call(8, m2), answer(8, m2_echo),
        # 150 bpm from here
        call(8, m3), answer(8, m3_echo),
        call(4, q3), answer(4, q3_echo), call(4, q4), answer(4, q4_echo),
        call(8, m3), answer(8, m3_echo),
        call(8, fin), answer(8, fin_echo),
    ]
    change = next(i for i, s in enumerate(sections) if s.notes is m3)
    return Song("lantern-walk", "Lantern Walk", 1, False, 120, 150, change, 57, "minor", sections)


def paper_kites():
    k1 = phrase("0:0 0.5:2 1:4 2:4 2.5:5n 3:4 4:2~1.5 6:1 7:0")
    k1_echo = with_tail(k1, 4, "4:5~1.5 6:6 7:7")
    k2 = phrase("0:3 1:5 1.5:4 2:3 3:2 3.5:1 4:0~2 6.5:-1n 7:0")
    k2_echo = with_tail(k2, 1.5, "1.5:6 2:7 3:6 3.5:5 4:4~2 6.5:5n 7:4")
    k3 = phrase("0:4 0.5:3 1:2 1.5:3 2:4~1")
    k3_echo = phrase("0:4 0.5:5 1:6 1.5:5 2:7~1")
    k4 = phrase("0:5 0.5:5 1:4 2:3 2.25:2 2.5:3 3:4 4:1~1.5 6:4 7:3")
    k4_echo = with_tail(k4, 4, "4:4~1.5 6:6 7:7")
    k1b = with_extra(with_tail(k1, 4, "4:2=1.5 6:1 6.5:2 7:0"), "1.25:3 1.5:2")
    k1b_echo = with_extra(with_tail(k1_echo, 4, "4:5=1.5 6:6 6.5:6 7:7"), "1.25:5 1.5:6")
    # 128 bpm from k5 on: the kites drift, longer notes
    k5 = phrase("0:7~1.5 2:6 2.5:5n 3:5 4:4~1.5 6:2 7:4")
    k5_echo = with_tail(k5, 2, "2:8 2.5:9n 3:9 4:7~1.5 6:5 7:4")
    k6 = phrase("0:3 0.5:4 1:5 1.5:4 2:3 2.25:2 2.5:1 3:0=0.75 4:2~1.5 6:4=0.75 7:3")
    k6_echo = phrase("0:3 0.5:4 1:5 1.5:6 2:7 2.25:8 2.5:9 3:7=0.75 4:4~1.5 6:5=0.75 7:6")
    fin = with_tail(k1, 4, "4:2~1.5 6:1 6.5:-1n 7:0")
    fin_echo = with_tail(k1_echo, 4, "4:4~1.5 6:6 6.5:6n 7:7=0.75")
    sections = [
        count_in(),
        call(8, k1), answer(8, k1_echo),
        call(8, k2), answer(8, k2_echo),
        call(4, k3), answer(4, k3_echo), call(4, shifted(k3, 1)), answer(4, shifted(k3_echo, 1)),
        call(8, k4), answer(8, k4_echo),
        call(8, k1b), answer(8, k1b_echo),
        call(8, k2), answer(8, k2_echo),
        call(8, k5), answer(8, k5_echo),
        call(8, k6), answer(8, k6_echo),
        call(8, k5), answer(8, k5_echo),
        call(8, fin), answer(8, fin_echo),
    ]
    change = next(i for i, s in enumerate(sections) if s.notes is k5)
    return Song("paper-kites", "Paper Kites", 1, True, 160, 128, change, 62, "major", sections)


SONGS = [tutorial, lantern_walk, paper_kites]

# ---------------------------------------------------------------------------------------------
# Timing and note selection


@dataclass
class ChartNote:
    time: Fraction  # seconds
    lane: int
    length: Fraction  # seconds
    midi: int
    player: bool
    bpm: int  # -1 unless the tempo changes at this note


def midi_of(song, degree):
    steps = SCALES[song.scale]
    octave, step = divmod(degree, len(steps))
    return song.root + 12 * octave + steps[step]


def section_starts(song):
    """Start time (s) and tempo of every section; the tempo changes at change_section."""
    t = Fraction(0)
    out = []
    for i, s in enumerate(song.sections):
        bpm = song.change_bpm if i >= song.change_section else song.bpm
        out.append((t, bpm))
        t += Fraction(60, bpm) * s.beats
    return out, t


def passing_degree(prev, nxt):
    d = nxt - prev
    if d == 0:
        return prev + 1
    if abs(d) == 1:
        return nxt
    return prev + (d // 2 if d > 0 else -((-d) // 2))


def with_hard_fills(notes):
    """The phrase with a passing note between quarter notes a beat apart (hard only)."""
    out = list(notes)
    for a, b in zip(notes, notes[1:]):
        if a.beat.denominator == 1 and b.beat - a.beat == 1 and not a.hold and not a.hard_hold:
            out.append(PhraseNote(a.beat + Fraction(1, 2), passing_degree(a.degree, b.degree), HARD,
                                  Fraction(0), Fraction(0)))
    return sorted(out, key=lambda n: n.beat)


def chart_notes(song, difficulty):
    """The notes of every section at one difficulty, checked for overlaps within the melody."""
    starts, _ = section_starts(song)
    per_section = []
    prev_end_beat = None  # absolute beat count where the last kept hold ends
    beat_origin = Fraction(0)
    for i, s in enumerate(song.sections):
        t0, bpm = starts[i]
        spb = Fraction(60, bpm)
        out = []
        for n in with_hard_fills(s.notes) if difficulty == HARD else s.notes:
            if n.level > difficulty:
                continue
            if n.beat >= s.beats:
                raise ValueError(f"{song.id}: note at beat {n.beat} outside an {s.beats}-beat section")
            hold = n.hold or (n.hard_hold if difficulty == HARD else Fraction(0))
            at = beat_origin + n.beat
            if prev_end_beat is not None and at < prev_end_beat + Fraction(1, 4):
                raise ValueError(f"{song.id} section {i}: note at beat {n.beat} starts during a hold")
            prev_end_beat = at + hold
            out.append(ChartNote(t0 + spb * n.beat, n.degree % 4, spb * hold, midi_of(song, n.degree),
                                 s.player, -1))
        if i == song.change_section:
            if not out or out[0].time != t0:
                raise ValueError(f"{song.id}: the tempo-change section must open with a note")
            out[0].bpm = song.change_bpm
        if prev_end_beat is not None and prev_end_beat > beat_origin + s.beats:
            raise ValueError(f"{song.id} section {i}: a hold runs past the section")
        per_section.append(out)
        beat_origin += s.beats
    return per_section


# ---------------------------------------------------------------------------------------------
# Writing

def num(value, scale=1):
    """A Fraction as the shortest exact JSON number (every grid time here is a finite decimal)."""
    v = Fraction(value) * scale
    if v.denominator == 1:
        return int(v)
    f = float(v)
    if Fraction(f) != v:
        f = round(f, 6)
    return f


def long_form(song, difficulty):
    starts, _ = section_starts(song)
    sections = []
    for i, (s, notes) in enumerate(zip(song.sections, chart_notes(song, difficulty))):
        sections.append({
            "sectionBeats": s.beats,
            "typeOfSection": 0,
            "mustHitSection": s.player,
            "partnerSection": False,
            "altAnim": False,
            "changeBPM": i == song.change_section,
            "bpm": starts[i][1],
            "sectionNotes": [[num(n.time, 1000), n.lane, num(n.length, 1000), "", n.midi] for n in notes],
        })
    header = {
        "song": song.title,
        "bpm": song.bpm,
        "speed": num(SPEED_FACTOR[difficulty]),
        "player1": "hero",
        "player2": "rival",
        "stage": song.id,
        "needsVoices": True,
        "validScore": True,
    }
    lines = ["{", '  "song": {']
    for k, v in header.items():
        lines.append(f"    {json.dumps(k)}: {json.dumps(v)},")
    lines.append('    "notes": [')
    body = [f"      {json.dumps(sec, separators=(', ', ': '))}" for sec in sections]
    lines.append(",\n".join(body))
    lines += ["    ]", "  }", "}", ""]
    return "\n".join(lines)


SHORT_PAIR = re.compile(r"[a-q]1")


def compact_form(song, difficulty):
    starts, end = section_starts(song)
    per_section = chart_notes(song, difficulty)
    segments = []
    count = 0
    max_length = Fraction(0)
    for i, (s, notes) in enumerate(zip(song.sections, per_section)):
        t0 = starts[i][0]
        t1 = starts[i + 1][0] if i + 1 < len(starts) else end
        groups = {}
        for n in notes:
            obj = {"h1": n.lane, "f1": n.player, "b1": num(n.time), "n1": num(n.length), "midi": n.midi}
            if n.bpm > 0:
                obj["bpm"] = n.bpm
            groups.setdefault(n.time, []).append(obj)
            count += 1
            max_length = max(max_length, n.length)
        role = "answer" if s.player else "call"
        segments.append({
            "b1": num(t0), "end_time": num(t1), "speed": 1, "offset_time": 0,
            "segment_name": s.name or f"{role}-{i}",
            "o1": [groups[t] for t in sorted(groups)],
        })
    head = {
        "a1": "rival", "c1": 0, "d1": num(max_length), "e1": count, "bpm": song.bpm,
        "speed_offset": num((SPEED_FACTOR[difficulty] - 1) * BASE_BOX_SPEED),
    }
    text = json.dumps(head, separators=(",", ":"))[:-1] + ',"g1":[\n'
    text += ",\n".join(json.dumps(seg, separators=(",", ":")) for seg in segments)
    text += "\n]}\n"
    # The compact form's short keys may be expanded by plain substitution, so no text or number in
    # the chart may contain a letter-one pair other than the keys themselves.
    stripped = re.sub(r'"[a-q]1":', "", text)
    if SHORT_PAIR.search(stripped) or "e-" in stripped or "e+" in stripped:
        raise ValueError(f"{song.id}: chart text would be changed by the short-key expansion")
    return text


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    out_dir = os.path.join(root, "assets", "Level")
    os.makedirs(out_dir, exist_ok=True)
    for make in SONGS:
        song = make()
        _, end = section_starts(song)
        for difficulty in (EASY, NORMAL, HARD):
            text = compact_form(song, difficulty) if song.compact else long_form(song, difficulty)
            name = song.id + DIFFICULTY_SUFFIX[difficulty] + ".json"
            with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            notes = [n for sec in chart_notes(song, difficulty) for n in sec]
            holds = sum(1 for n in notes if n.length > 0)
            print(f"{name:24} {len(notes):4} notes {holds:3} holds  {float(end):6.2f} s  {len(text):6} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
