#pragma once
// Voices: a character's sampled voice (sung "ah" vowels at three keys (C3, C4, C5) one after
// another in one 16-bit mono WAV at 48 kHz, and the JSON region list that says where each key's
// sample lies), a character's four lane voices, the note player's instrument and its piano set.

#include <array>
#include <string>

namespace contentgen {

/// Writes `<name>.wav` and `<name>_regions.json` under `folder`; false when a file cannot be written.
bool WriteVoiceBank(const std::string& folder, const std::string& name);

/// Writes `<name>_lane0.ogg` .. `<name>_lane3.ogg` under `folder`: one sung vowel per lane, lane n at
/// key `keys[n]` (the lane's root), each a little rounder than the one before.
bool WriteLaneVoices(const std::string& folder, const std::string& name, const std::array<int, 4>& keys);
/// Writes `instrument1.ogg` under `folder`: a plucked tone at key 60.
bool WriteInstrument(const std::string& folder);
/// Writes `key_21.ogg` .. `key_108.ogg` under `folder`: a short plucked tone per piano key.
bool WritePianoSet(const std::string& folder);

} // namespace contentgen
