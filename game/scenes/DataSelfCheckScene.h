#pragma once
// The self-check scene ("DataSelfChecks"): the song, stage and character checks over every
// catalogue, stage and character of the packaged content, or of one content folder laid out the
// same way (catalogues at its top, stages in maps/, characters in chars/ and chars_test_sim/).

#include <filesystem>

namespace game {

/// Registers the scene; `content` empty checks the packaged content, else that folder (whose files
/// are then found beside the packaged ones).
void RegisterDataSelfCheckScene(const std::filesystem::path& content = {});

} // namespace game
