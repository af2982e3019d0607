#pragma once
// The avatar builder's scene ("AvatarBuilder"): a plain screen with the tool's HUD line at the
// top and the place in the middle where each skin is shown to be pictured. The run ends when the
// last avatar is written.

#include <filesystem>

namespace game {

/// Registers the scene; the avatars go under `collectionsRoot` ("healthbars/avatars/"), of the
/// packaged health-bar collection or of the collection in `collectionFile` when one is given.
void RegisterAvatarBuilderScene(const std::filesystem::path& collectionsRoot,
                                const std::filesystem::path& collectionFile = {});

/// Entries of the last run that got no avatar (0 before a run).
int AvatarBuilderFailures();

} // namespace game
