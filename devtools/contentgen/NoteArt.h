#pragma once
// Lane art: the note arrows, hold bodies and ends, and the receptors in their three states.

#include <string>

namespace contentgen {

/// Writes the note and receptor images under `folder`; false when a file cannot be written.
bool WriteNoteArt(const std::string& folder);

} // namespace contentgen
