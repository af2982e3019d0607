#pragma once
// Lane art: the note arrows, hold bodies and ends (the player's and the rival's sets), and the
// receptors in their three states.

#include "Canvas.h"

#include <array>
#include <string>

namespace contentgen {

/// Writes the note and receptor images under `folder`; false when a file cannot be written.
bool WriteNoteArt(const std::string& folder);
/// The same art in other lane colours.
bool WriteNoteArt(const std::string& folder, const std::array<Rgba, 4>& colors);
/// The two note skins' art, "ice" and "ember", and a stage's own, "kites", in sub-folders of `folder`.
bool WriteNoteSkins(const std::string& folder);

} // namespace contentgen
