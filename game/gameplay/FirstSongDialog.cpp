#include "game/gameplay/FirstSongDialog.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/stores/PlayerDataStore.h"

namespace game {

bool TakeFirstSongDialog(std::string_view templatePath,
                         std::vector<engine::Ref<engine::GameObject>>& animations) {
    if (!PlayerDataStore::IsFirstSongFlow) return false;
    PlayerDataStore::IsFirstSongFlow = false;
    // The dialog is a screen canvas, which lays itself out from the screen: it stays at the scene's
    // root rather than under the stage, and leaves with the scene.
    if (auto dialog = engine::res::Resources::Load<engine::res::Template>(templatePath)) {
        if (engine::GameObject* object = dialog->Instantiate()) {
            object->SetActive(false);
            animations.emplace_back(object);
        }
    } else {
        ENGINE_LOG_WARN("no first-song dialog {}; going home without it", templatePath);
    }
    return true;
}

} // namespace game
