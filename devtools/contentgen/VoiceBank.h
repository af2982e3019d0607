#pragma once
// A character's sampled voice: sung "ah" vowels at three keys (C3, C4, C5) one after another in one
// 16-bit mono WAV at 48 kHz, and the JSON region list that says where each key's sample lies.

#include <string>

namespace contentgen {

/// Writes `<name>.wav` and `<name>_regions.json` under `folder`; false when a file cannot be written.
bool WriteVoiceBank(const std::string& folder, const std::string& name);

} // namespace contentgen
