#pragma once
// Stage art: the backdrop of the default stage (the song's own stage, as the stage picker shows
// it) and its small picture for the picker's list.

#include <string>

namespace contentgen {

/// Writes default.png (960×720, for 100 pixels per unit) and default_icon.png (150×150) under
/// `folder`.
bool WriteStageArt(const std::string& folder);

} // namespace contentgen
