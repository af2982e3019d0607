#pragma once
// The avatar builder of the skin collections: it loads each entry of a collection in turn, shows
// it alone in the middle of the screen, reads the screen's pixels around it back from the
// renderer and writes them as the entry's avatar, a 900 x 340 PNG named after its id in the
// collection's avatars folder. Its own HUD is hidden while the pictures are taken and shown again
// after the last one, whatever happened to the entries: one that does not load, or whose picture
// cannot be written, is logged and skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/presentation/skins/SkinCollections.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

/// Renders the avatars of a skin collection.
class CustomObjectCollectionManagerTool : public engine::Component {
public:
    ENGINE_COMPONENT(CustomObjectCollectionManagerTool)

    /// The health-bar skin collection.
    std::shared_ptr<const HealthBarCollection> listHealthBars;
    /// Where the entries are shown (the screen's middle).
    engine::Ref<engine::GameObject> rootTransform;
    /// The tool's own HUD, hidden while pictures are taken.
    engine::Ref<engine::GameObject> hudContainer;
    /// The folder that holds the collections' folders.
    std::filesystem::path collectionsRoot;
    /// Avatar size in screen pixels.
    static constexpr int AVATAR_WIDTH = 900, AVATAR_HEIGHT = 340;

    /// Entries whose avatar was written, and those that failed, in the last run.
    int written = 0, failed = 0;
    /// True once the last run has ended.
    bool finished = false;

    /// Ensures the health-bar collection's folders and renders its avatars.
    void MakeListHealthBarAvatar();
    /// The collection's folder with its "items", "prefabs" and "avatars" folders; false (logged)
    /// when one cannot be made.
    bool EnsureCollectionFolders(const std::string& name);
    /// The avatars of every entry, into `folder`.
    engine::Routine MakeAvatarsCor(std::shared_ptr<const HealthBarCollection> collection,
                                   std::filesystem::path folder);
    /// Writes the screen rectangle of `width` x `height` centred on the object (kept on the screen)
    /// to `path` once this frame is drawn; `ok` tells whether it was written.
    engine::Routine Capture(engine::Ref<engine::GameObject> object, std::filesystem::path path, int width,
                            int height, bool& ok);

    /// An id as a file name: letters, digits, '-', '_' and '.' kept, anything else '_' (so no id
    /// names another folder), never empty, "." or "..".
    static std::string SafeFileName(const std::string& id);
};

} // namespace game
