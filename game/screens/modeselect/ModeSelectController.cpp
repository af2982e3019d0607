/*
 * Turns menu presses into a game mode on LevelController, followed by a scene load or a sub-screen
 * of this scene. isStartingMode is the shared latch: handlers that test it drop a press while a
 * start is under way, and the failure paths clear it so the menu can be used again. A story week
 * goes through StartWeekSong to the StartSongCor coroutine; the two ad handlers add a callback
 * that leads to ShowWeekAd, which ends in a scene change or in WeekAdEnded. Callbacks that can run
 * later hold an engine::Ref and test it before touching the controller.
 */
#include "game/screens/modeselect/ModeSelectController.h"

#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/text/TextTranslator.h"
#include "game/online/ads/FrcUpdt.h"
#include "game/online/backend/NetworkConnectionStatus.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/screens/modeselect/FreePlayController.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/WeekSelect.h"
#include "game/songs/LevelController.h"

namespace game {

void ModeSelectController::Awake() {
    SceneController::Awake();
    ins = engine::Ref<ModeSelectController>(this);
    // The event id is emptied on entry, so a mode picked from this menu does not carry over the id
    // of an earlier event.
    if (LevelController* level = LevelController::ins()) level->eventId.clear();
}

void ModeSelectController::OnDestroy() {
    // Cleared only while it still points here: if a newer controller has already run Awake, its
    // registration must survive this one's destruction.
    if (ins.Get() == this) ins = {};
}

void ModeSelectController::Start() {
    SceneController::Start();
    SceneLoading::Instance()->EndLoading();
    engine::GameObject::Create("FrcUpdt")->AddComponent<FrcUpdt>();
    // StoryMode is the default only when no sub-screen is remembered; otherwise the mode set
    // earlier stays, to match that sub-screen.
    if (currentSubScene.empty()) LevelController::Instance()->SetGameMode(GameMode::StoryMode);
    if (gCharacterButton) gCharacterButton->SetActive(GameConfig::IS_SHOW_CHARACTER_SELECT > 0);
}

void ModeSelectController::LogClick(const std::string& label) {
    AnalyticsHub::Instance().Navigation().LogMenuClick(label);
}

void ModeSelectController::OpenSubScreen(const std::string& name) {
    // Only one sub-screen is up at a time.
    for (const auto& sub : subScenes)
        if (sub) sub->SetActive(false);
    // The base call has to come first, because the branches below decide by currentSubScene and
    // not by the name passed in.
    SceneController::OpenSubScreen(name);
    // A reference, not a copy: it shows whatever currentSubScene holds at the time it is read.
    const std::string& sub = currentSubScene;
    if (!sub.empty()) ENGINE_LOG_INFO("mode select: sub-screen '{}'", sub);
    LevelController* level = LevelController::Instance();
    if (sub == SUBSCENE_STORY_MODE || sub == SUBSCENE_STORY_MODE_NOTE_UP) {
        AudioManager2::Instance()->PlaySFX("confirmMenu");
        // The mode is set before the week list is activated further down. Both story names share
        // that list, so the mode is what tells them apart.
        level->SetGameMode(sub == SUBSCENE_STORY_MODE ? GameMode::StoryMode : GameMode::StoryModeNoteUp);
        // The rising weeks are the story's weeks, on the story's own screen.
        for (const auto& screen : subScenes)
            if (screen && screen->name == SUBSCENE_STORY_MODE) screen->SetActive(true);
        if (weekSelect) weekSelect->gameObject()->SetActive(true);
    } else if (sub == SUBSCENE_FREE_PLAY) {
        if (freePlayController) freePlayController->gameObject()->SetActive(true);
    } else if (sub == SUBSCENE_FREE_PLAY_LANDSCAPE) {
        if (freePlayLandscapeController) freePlayLandscapeController->gameObject()->SetActive(true);
    } else if (sub.rfind("search_", 0) == 0) {
        // The rfind at position 0 is a prefix test, and the prefix is seven characters long:
        // "search_abc" gives the key "abc", and a bare "search_" gives an empty key. The key is a
        // copy, so it does not depend on currentSubScene afterwards.
        const std::string key = sub.substr(7);
        for (const auto& s : subScenes)
            if (s && s->name == SUBSCENE_FREE_PLAY) s->SetActive(true);
        if (freePlayController) {
            freePlayController->gameObject()->SetActive(true);
            freePlayController->StartCoroutine(freePlayController->SearchSong(key));
        }
        // Last in the branch, because sub refers to currentSubScene and must not be relied on
        // after this call.
        OnCloseSubScreen();
    }
}

// Common path of the modes that have both a scene and a sub-screen. Difficulty and mode are stored
// before anything opens, so the opened screen can read them. With MODE_SELECT_VERSION at 0, a free
// play press loads the level-select scene; at 1 it opens the "FreePlay" sub-screen instead.
void ModeSelectController::OpenMode(GameMode mode, bool difficultyFromPicker, const std::string& scene,
                                    const std::string& subScreen, const std::string& label) {
    LevelController* level = LevelController::Instance();
    // Without a picker, or when the caller passes false as the challenge entry does, the
    // difficulty already on the level controller is kept.
    if (difficultyFromPicker && selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->SetGameMode(mode);
    if (GameConfig::MODE_SELECT_VERSION < 1) {
        // The latch belongs to the scene path only. A sub-screen stays inside this scene, where
        // the other entries must go on taking presses.
        isStartingMode = true;
        LoadScene(scene);
    } else {
        OpenSubScreen(subScreen);
    }
    LogClick(label);
}

void ModeSelectController::OnClickStoryMode() {
    // The game mode is not set here: OpenSubScreen derives it from the sub-screen's name.
    OpenSubScreen(SUBSCENE_STORY_MODE);
    LogClick("StoryMode");
}

void ModeSelectController::OnClickStoryModeNoteUp() {
    OpenSubScreen(SUBSCENE_STORY_MODE_NOTE_UP);
    LogClick("NoteUp");
}

void ModeSelectController::OnClickFreePlay() {
    if (isStartingMode) return;
    OpenMode(GameMode::FreePlay, true, SCENE_LEVEL_SELECT(), SUBSCENE_FREE_PLAY, "FreePlay");
}

void ModeSelectController::OnClickFreePlayLandscape() {
    if (isStartingMode) return;
    OpenMode(GameMode::FreePlayLandscape, true, SCENE_LEVEL_SELECT_LANDSCAPE(), SUBSCENE_FREE_PLAY_LANDSCAPE,
             "FreePlayLandscape");
}

void ModeSelectController::OnClickFreePlayTwoRallek() {
    if (isStartingMode) return;
    OpenMode(GameMode::TwoRallek, true, SCENE_LEVEL_SELECT_TWO_RALLEK(), SUBSCENE_TWO_RALLEK, "TwoRallek");
}

// This mode has no sub-screen, so it bypasses OpenMode and loads its scene whatever
// MODE_SELECT_VERSION is. The latch is therefore set here, before the load, to stop a second press
// from loading again.
void ModeSelectController::OnClickFreePlayTilesHop() {
    if (isStartingMode) return;
    isStartingMode = true;
    LevelController* level = LevelController::Instance();
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->SetGameMode(GameMode::TilesHopFreePlay);
    LoadScene(SCENE_LEVEL_SELECT_TILES_HOP);
    LogClick("Tiles hop");
}

// Takes the same direct route as tiles hop, with its own mode and scene.
void ModeSelectController::OnClickFreePlayShottingGame() {
    if (isStartingMode) return;
    isStartingMode = true;
    LevelController* level = LevelController::Instance();
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->SetGameMode(GameMode::FreePlayShottingGame);
    LoadScene(SCENE_LEVEL_SELECT_SHOTTING_GAME);
    LogClick("Shotting");
}

void ModeSelectController::OnChallengeMenuClicked() {
    if (isStartingMode) return;
    OpenMode(GameMode::Challenge, false, SCENE_CHALLENGE(), SUBSCENE_CHALLENGE, "Challenge");
}

void ModeSelectController::OnClickCharacterTestMode() {
    if (isStartingMode) return;
    OpenMode(GameMode::CharacterTest, true, SCENE_LEVEL_SELECT_CHARACTER_TEST(), SUBSCENE_CHARACTER_TEST,
             "Character test");
}

// Unlike the first character test, this one has no sub-screen and does not depend on
// MODE_SELECT_VERSION.
void ModeSelectController::OnClickCharacterTestV2Mode() {
    if (isStartingMode) return;
    isStartingMode = true;
    LevelController* level = LevelController::Instance();
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->SetGameMode(GameMode::CharacterTestV2);
    LoadScene(SCENE_LEVEL_SELECT_CHARACTER_TEST_V2);
    LogClick("Character test V2");
}

// The caller picks the scene; the game mode, the difficulty and the latch are left as they are.
void ModeSelectController::OnClickEvent(const std::string& sceneName) {
    LoadScene(sceneName);
    LogClick("OnClickEvent_" + sceneName);
}

void ModeSelectController::OnClickHome() {
    OnCloseSubScreen();
    LoadScene(SCENE_HOME);
}

// Has three outcomes: a week without songs shows a toast and gives the menu back, a song already
// on the device starts at once, and any other song starts only after the network check succeeds.
// The latch is not tested here, so that is up to the caller. isTryWeek and the callback are merely
// handed on to StartSongCor.
void ModeSelectController::StartWeekSong(bool isTryWeek, bool isChangeSceneAfterLoaded,
                                         std::function<void()> onLoadedSceneCb) {
    LevelController* level = LevelController::Instance();
    const std::vector<Song> songs = level->GetWeekSong(level->currentWeek);
    if (songs.empty()) {
        // Nothing to play: the screen must stay usable.
        isStartingMode = false;
        isSceneChanging = false;
        SceneLoading::Instance()->EndLoading();
        ShowToast(
            TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("This week has no songs"));
        return;
    }
    // Copied, because start may run after this function has returned and its song list is gone.
    // For the same reason the lambda captures by value.
    const Song song = songs.front();
    engine::Ref<ModeSelectController> self(this);
    auto start = [self, song, isTryWeek, isChangeSceneAfterLoaded, onLoadedSceneCb] {
        ModeSelectController* me = self.Get();
        if (!me) return;
        LevelController* level = LevelController::Instance();
        AudioManager2::Instance()->StopBGM();
        AudioManager2::Instance()->PlaySFX("confirmMenu");
        SceneLoading::Instance()->StartLoading();
        // Set here as well as before the network check, since the direct path reaches this point
        // without the latch.
        me->isStartingMode = true;
        // The picker's choice wins for this song, but it is not written back to the level
        // controller, whose own value serves when there is no picker.
        const GameDifficulty difficulty =
            me->selectMode ? me->selectMode->currentDifficultMode : level->gameDifficultMode;
        me->StartCoroutine(me->StartSongCor(song, level->gameMode, difficulty, isTryWeek,
                                            isChangeSceneAfterLoaded, onLoadedSceneCb));
        AnalyticsHub::Instance().GameEvents().LogDesignEvent("StoryMode:PlaySong:" + song.id);
    };
    // A song included in the build is accepted without asking the delivery service.
    if (song.isIncludeInBuild || AssetDeliveryDownload::Instance()->IsDownloaded(song)) {
        start();
        return;
    }
    // The week's first stage comes over the network: it is asked first, and a second press
    // starts nothing while it answers.
    isStartingMode = true;
    // On success the latch stays set and start carries on; on failure it is released so the player
    // can try again. The answer may come after the scene has gone, hence the test of the
    // reference.
    NetworkConnectionStatus::CheckThen(start, [self] {
        ModeSelectController* me = self.Get();
        if (!me) return;
        me->isStartingMode = false;
        ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(
            "text_3001", "No ads or network is not available, please try again later"));
    });
}

void ModeSelectController::OnClickStartStoryMode() {
    if (isStartingMode) return;
    LevelController* level = LevelController::Instance();
    // A press on a locked week does nothing. The mode is passed too, because the check is made per
    // mode and week.
    if (!level->IsWeekUnlocked(level->gameMode, level->currentWeek)) return;
    // Stamped before StartWeekSong, so a wait for the network check falls after the stamp.
    level->timeStartLoadGame = static_cast<float>(engine::Time::realtimeSinceStartup());
    StartWeekSong(false, true, {});
}

void ModeSelectController::OnClickUnlockWeekWithAds() {
    AudioManager2::Instance()->StopBGM();
    engine::Ref<ModeSelectController> self(this);
    // The second argument is false because the change to the game scene waits for the ad:
    // ShowWeekAd makes it once the reward is given.
    StartWeekSong(false, false, [self] {
        if (self) self->ShowWeekAd(true);
    });
    LogClick("Try week");
}

void ModeSelectController::OnClickTryWeekWithAds() {
    // Above 0, this setting turns a try into a full unlock. The return keeps the try path and its
    // log from running as well.
    if (GameConfig::UNLOCK_WEEK_WITH_ADS > 0) {
        OnClickUnlockWeekWithAds();
        return;
    }
    AudioManager2::Instance()->StopBGM();
    engine::Ref<ModeSelectController> self(this);
    StartWeekSong(true, false, [self] {
        if (self) self->ShowWeekAd(false);
    });
    LogClick("Try week");
}

// Undoes the started state after an ad that gave no reward: both flags are cleared and the loading
// screen ends, so the menu takes presses again. The week's unlock is not reached on this path.
void ModeSelectController::WeekAdEnded(const char* textId, const char* english) {
    isStartingMode = false;
    isSceneChanging = false;
    SceneLoading::Instance()->EndLoading();
    ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(textId, english));
}

// The first callback runs on the reward, the second when no ad can be shown, and the third when
// the ad is skipped. Only the first enters the game.
void ModeSelectController::ShowWeekAd(bool unlock) {
    engine::Ref<ModeSelectController> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self, unlock] {
            if (!self) return;
            self->isStartingMode = true;
            LevelController* level = LevelController::Instance();
            const bool noteUp = level->gameMode == GameMode::StoryModeNoteUp;
            const std::string week = std::to_string(level->currentWeek);
            // Unlocking week 3 in StoryModeNoteUp logs "WeekSelect:NoteUpUnlockWeek:3". The
            // parentheses around the choice are needed, since + binds tighter than the conditional
            // operator.
            if (unlock) {
                AnalyticsHub::Instance().GameEvents().LogDesignEvent(
                    (noteUp ? "WeekSelect:NoteUpUnlockWeek:" : "WeekSelect:UnlockWeek:") + week);
                // Recorded before the scene changes. A try skips this step and stores no unlock.
                level->UnlockWeek(level->currentWeek, level->gameMode);
            } else {
                AnalyticsHub::Instance().GameEvents().LogDesignEvent(
                    (noteUp ? "WeekSelect:NoteUpTryWeek:" : "WeekSelect:TryWeek:") + week);
            }
            self->ChangeScene(LevelController::GetSceneGameName());
        },
        [self] {
            if (self)
                self->WeekAdEnded("text_3001", "No ads or network is not available, please try again later");
        },
        [self] {
            if (self) self->WeekAdEnded("text_3002", "This ad is skipped");
        },
        true);
}

} // namespace game
