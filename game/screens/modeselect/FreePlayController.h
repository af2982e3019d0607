#pragma once
// The free-play panel: picks the list tab, runs a search handed over from another screen and
// announces newly unlocked songs one after another.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/SceneController.h"

#include <string>
#include <vector>

namespace game {

class ListSongController;
class SongUI;
class TabHeader;

/// A free-play panel (its own scene or a sub-screen of mode select).
class FreePlayController : public SceneController {
public:
    ENGINE_COMPONENT(FreePlayController)

    engine::Ref<engine::GameObject> unlockSongScreen;
    engine::Ref<SongUI> unlockSongUI;
    engine::Ref<TabHeader> tabAllSongs, tabNewsSongs, tabFavoriteSongs, tabYoutubeSongs;
    engine::Ref<ListSongController> listSongController;
    std::string unlockSongID;
    std::vector<std::string> unlockSongList;
    int headerTabDefault = 1;
    GameMode gameMode = GameMode::FreePlay;
    bool isStarted = false;
    int currentTab = -1;

    void OnBackButtonClick();
    void selectListSong(int tab, bool force);
    engine::Routine SearchSong(std::string searchKey);
    void hideUnlockSongScreen();
    void checkAndShowUnlockSong();
    void OpenSubScreen(const std::string& name) override;

    void Start() override;
    void OnEnable() override;
};

} // namespace game
