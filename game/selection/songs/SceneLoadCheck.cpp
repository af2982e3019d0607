/*
 * Asks SceneManager whether a scene is registered. SceneCanLoad also tells the player when it is
 * not, while ModeCanBePlayed just answers.
 */
#include "game/selection/songs/SceneLoadCheck.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/SceneLoading.h"

namespace game {

bool SceneCanLoad(const std::string& scene) {
    if (engine::SceneManager::IsRegistered(scene)) return true;
    ENGINE_LOG_ERROR("scene '{}' cannot be loaded: it is not part of this build", scene);
    // Exists() is asked first, so Instance() is used only where there is a cover to end.
    if (SceneLoading::Exists()) SceneLoading::Instance()->EndLoading();
    ShowToast(
        TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("This mode is not available yet"));
    return false;
}

bool ModeCanBePlayed(GameMode mode) {
    return engine::SceneManager::IsRegistered(GameModeTable::GameSceneOf(mode));
}

} // namespace game
