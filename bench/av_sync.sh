#!/usr/bin/env bash
# Audio/visual sync of a built-in song: the real game plays it headless in automatic play, records
# its whole mix (--audio-out) and logs every hit (--log-level debug); av_sync then finds each sung
# note's tone in the recording and compares its onset with the moment the note was hit on the line.
# Needs the release build. Usage: bench/av_sync.sh [song id] [difficulty 0-2]
set -euo pipefail
cd "$(dirname "$0")/.."
song=${1:-lantern-walk}
difficulty=${2:-1}
build=build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/app/ostrebay" --headless --song "$song" --difficulty "$difficulty" --autoplay --data-dir "$work/data" \
  --audio-out "$work/mix.wav" --log-level debug >"$work/run.log" 2>&1
# The music is made from the normal chart, so its notes are the ones that sound.
"$build/bench/avsync/av_sync" --mix "$work/mix.wav" --inst "$build/resources/MusicData/${song}_Inst.ogg" \
  --voices "$build/resources/MusicData/${song}_Voices.ogg" --chart "assets/Level/${song}.json" --log "$work/run.log"
