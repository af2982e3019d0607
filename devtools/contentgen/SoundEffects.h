#pragma once
// Short synthesised sound effects written as 16-bit mono WAV at 48 kHz: click, hit, miss,
// menu confirm and menu back.

#include <string>

namespace contentgen {

/// Writes the sound effects under `folder`; false when a file cannot be written.
bool WriteSoundEffects(const std::string& folder);

} // namespace contentgen
