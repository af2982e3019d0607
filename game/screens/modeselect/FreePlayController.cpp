/*
 * Drives the free-play panel around two pieces of state, the current tab and a queue of unlocked
 * songs. Start wires the unlock callback, sets the game mode and loads the default tab; later
 * enables go through OpenSubScreen, which either reloads that tab or hands a search to a
 * coroutine. Announcements run one at a time: unlockSongID holds the song on show, unlockSongList
 * the ones waiting, and closing the unlocked-song panel brings up the next.
 */
#include "game/screens/modeselect/FreePlayController.h"

#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InputField.h"
#include "game/core/stores/GameStatic.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/TabHeader.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

void FreePlayController::Start() {
    // A song bought on a card of this panel is announced on the unlocked-song panel.
    if (ListSongController* list = listSongController.Get()) {
        engine::Ref<FreePlayController> self(this);
        // The list keeps this callback, so it holds a Ref and does nothing once this controller is
        // gone.
        list->onSongUnlocked = [self](const std::string& id) {
            if (!self) return;
            self->unlockSongList.push_back(id);
            self->checkAndShowUnlockSong();
        };
    }
    SceneController::Start();
    if (LevelController* level = LevelController::ins()) {
        level->eventId.clear();
        level->SetGameMode(gameMode);
    }
    selectListSong(headerTabDefault, false);
    SceneLoading::Instance()->EndLoading();
    isStarted = true;
}

void FreePlayController::OnEnable() {
    // isStarted is set at the end of Start, so an enable before that does not load the default tab
    // a second time.
    if (isStarted) OpenSubScreen("");
}

void FreePlayController::OnBackButtonClick() {
    // Inside mode select the panel closes in place; as its own scene it goes back there.
    if (ModeSelectController* modes = ModeSelectController::ins.Get()) {
        modes->OnCloseSubScreen();
        for (const auto& sub : modes->subScenes)
            if (sub) sub->SetActive(false);
        modes->currentSubScene.clear();
        return;
    }
    LoadScene(SCENE_MODE_SELECT());
}

void FreePlayController::OpenSubScreen(const std::string& name) {
    SceneController::OpenSubScreen(name);
    // The prefix is 7 characters long: "search_abc" starts a search for "abc". The key is cut out
    // before OnCloseSubScreen runs.
    if (currentSubScene.rfind("search_", 0) == 0) {
        StartCoroutine(SearchSong(currentSubScene.substr(7)));
        OnCloseSubScreen();
    } else {
        selectListSong(headerTabDefault, true);
    }
}

void FreePlayController::selectListSong(int tab, bool force) {
    // currentTab starts at -1, so the unforced call from Start gets through with tab 1; a return
    // to the panel needs force, as the tab may be unchanged.
    if (tab == currentTab && !force) return;
    currentTab = tab;
    ListSongController* list = listSongController.Get();
    if (!list) return;
    auto headers = [&](bool all, bool favourites, bool online, bool news) {
        if (tabAllSongs) tabAllSongs->setActive(all);
        if (tabFavoriteSongs) tabFavoriteSongs->setActive(favourites);
        if (tabYoutubeSongs) tabYoutubeSongs->setActive(online);
        if (tabNewsSongs) tabNewsSongs->setActive(news);
    };
    switch (tab) {
    case 1:
        // The strip must show the list that is loaded: coming back to the panel lists all songs
        // again, whichever tab was lit when it was left.
        headers(true, false, false, false);
        list->loadListSong(1, true);
        break;
    case 2:
        headers(false, true, false, false);
        list->loadListSong(2, true);
        break;
    case 4:
        headers(false, false, true, false);
        list->loadListSong(4, true);
        break;
    case 5:
        headers(false, false, false, true);
        list->loadListSong(5, true);
        break;
    default:
        break;
    }
}

// The key is taken by value so that the coroutine still owns it after the wait.
engine::Routine FreePlayController::SearchSong(std::string searchKey) {
    co_await engine::FixedStep{};
    if (ListSongController* list = listSongController.Get()) {
        // Set without notifying, because the search is started explicitly on the next line.
        if (list->searchInputField) list->searchInputField->SetTextWithoutNotify(searchKey);
        list->searchSongValueChange();
    }
}

void FreePlayController::checkAndShowUnlockSong() {
    if (!listSongController || !unlockSongUI || !unlockSongScreen) return;
    const Song* song = nullptr;
    // A non-empty id means a song is still being announced: it is shown again and newer ones stay
    // queued. Otherwise, with a and b waiting, a is taken now and b is left for the next call.
    if (unlockSongID.empty()) {
        if (unlockSongList.empty()) return;
        // Copied rather than referenced, since the erase destroys the element.
        const std::string id = unlockSongList.front();
        unlockSongList.erase(unlockSongList.begin());
        LevelController* level = LevelController::ins();
        song = level ? GameStatic::getSongByID(level->listSong, id) : nullptr;
        if (!song) return;
        unlockSongID = id;
    } else {
        song = listSongController->getSongByID(unlockSongID);
        if (!song) return;
    }
    ENGINE_LOG_INFO("free play: '{}' announced as unlocked", song->id);
    unlockSongUI->updateInfo(*song);
    unlockSongScreen->SetActive(true);
    // Over every control of the panel, those added after it was built too.
    unlockSongScreen->transform()->SetAsLastSibling();
    unlockSongScreen->transform()->SetLocalScale({0, 0, 0});
    engine::tween::Scale(unlockSongScreen->transform(), 1.0f, 0.5f);
}

void FreePlayController::hideUnlockSongScreen() {
    if (unlockSongScreen) unlockSongScreen->SetActive(false);
    ENGINE_LOG_INFO("free play: unlocked-song panel closed");
    // Cleared before the check, which would otherwise show the same song again instead of taking
    // the next one.
    unlockSongID.clear();
    checkAndShowUnlockSong();
}

} // namespace game
