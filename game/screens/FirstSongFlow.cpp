/*
 * Counts a launch once and, when the count comes to 1, tries to start the configured song; if that
 * fails and the remote values are still to come, it tries again when they load.
 */
#include "game/screens/FirstSongFlow.h"

#include "engine/core/Ref.h"
#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/screens/HomeController.h"
#include "game/songs/LevelController.h"

#include <memory>

namespace game {

namespace {

bool TryStartFirstSong(HomeController& home) {
    if (GameConfig::IS_GO_TO_FIRST_SONG != 1 || GameConfig::FIRST_SONG_ID.empty() || home.isSceneChanging)
        return false;
    LevelController* level = LevelController::ins();
    if (!level || !level->GetSong(GameConfig::FIRST_SONG_ID)) {
        ENGINE_LOG_WARN("the first song '{}' is not in the song list", GameConfig::FIRST_SONG_ID);
        return false;
    }
    // Set only once the song is known to exist, so a failed attempt leaves the flag as it was.
    PlayerDataStore::IsFirstSongFlow = true;
    home.PlaySong(GameConfig::FIRST_SONG_ID);
    return true;
}

} // namespace

void RunFirstSongFlow(HomeController& home) {
    if (!PlayerDataStore::IsFirstPassAfterLaunch) return;
    PlayerDataStore::IsFirstPassAfterLaunch = false;
    PlayerDataStore::IncrementPlayGameCount();
    if (PlayerDataStore::GetPlayGameCount() != 1) return;
    if (TryStartFirstSong(home)) return;
    RemoteConfig* config = RemoteConfig::ins.Get();
    if (!config || config->isLoad) return;
    engine::Ref<HomeController> screen(&home);
    // The id is known only after Connect returns, when the lambda already exists, so both share it
    // through this pointer; the handler can then disconnect itself on its first call.
    auto connection = std::make_shared<engine::SignalConnection>(0);
    *connection = config->onRemoteConfigLoad.Connect([screen, connection] {
        if (RemoteConfig* live = RemoteConfig::ins.Get()) live->onRemoteConfigLoad.Disconnect(*connection);
        if (HomeController* home = screen.Get()) TryStartFirstSong(*home);
    });
}

} // namespace game
