/*
 * Start takes down the loading screen and presents the finished game from the shared
 * DataTransaction; the buttons then lead to the next song, a replay or the way back. Each way out
 * may pass through an interstitial and continues in a callback, so what it needs later is copied
 * or reached through a Ref. A replay also loads the game scene in the background: nextLevelLoad
 * stays held through the delay, the ad and a possible boost offer until AllowActiveNextLevel lets
 * it in. isLeaving_ marks that a way out was taken; NextLevel and GoHomeCor do nothing once it is
 * set.
 */
#include "game/screens/GameResultSceneController.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/screens/CharacterTestResultScore.h"
#include "game/songs/LevelController.h"

#include <functional>

namespace game {
namespace {
bool InMode(GameMode mode, std::initializer_list<GameMode> modes) {
    for (GameMode m : modes)
        if (m == mode) return true;
    return false;
}

// Without a level controller the mode counts as free play, so GetReturnScene then names the level
// select.
GameMode CurrentMode() {
    const LevelController* level = LevelController::ins();
    return level ? level->gameMode : GameMode::FreePlay;
}

bool IsStory() {
    const LevelController* level = LevelController::ins();
    return level && level->IsStoryMode();
}

void Activate(const std::shared_ptr<engine::SceneLoadOperation>& operation) {
    if (operation) operation->allowSceneActivation = true;
}

// An interstitial offered on the way out, under the rule every scene change follows: none before
// the launch count reaches its threshold. `then` runs when no ad shows or once it closed.
void OfferInterstitial(bool isMain, std::function<void()> then) {
    if (PlayerDataStore::GetPlayGameCount() < GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS) {
        then();
        return;
    }
    // With a threshold of 3, counts 1 and 2 go straight on and 3 is the first to ask for an ad. A
    // callback with shown=false continues at once; with true it stays silent and leaves the
    // continuing to the last argument, so the player is not moved on under an open ad.
    AdsManager::Instance().ShowAdsAndLoading(
        isMain,
        [then](bool shown) {
            if (!shown) then();
        },
        then);
}
} // namespace

std::string GameResultSceneController::ResultText(const DataTransaction& result) {
    return result.IsWin() ? "WIN" : "LOSE";
}

engine::Color GameResultSceneController::ResultColor(const DataTransaction& result) {
    return result.IsWin() ? engine::Color{0.45f, 0.95f, 0.5f} : engine::Color{1.0f, 0.4f, 0.4f};
}

void GameResultSceneController::Awake() {
    SceneController::Awake();
    ins = engine::Ref<GameResultSceneController>(this);
}

void GameResultSceneController::OnDestroy() {
    // Cleared only by the registered controller: if a newer result scene's Awake has already run,
    // its entry must stay.
    if (ins.Get() == this) ins = {};
}

void GameResultSceneController::Start() {
    SceneController::Start();
    SceneLoading::Instance()->EndLoading();
    // Virtual, so a mode variant changes what is presented and keeps this order of steps.
    PresentResult();
}

void GameResultSceneController::PresentResult() {
    const DataTransaction& result = *DataTransaction::Instance();
    ShowResultScreen();
    // Without a recorder the panel still shows, but no high score is recorded and no activity is
    // pushed, since all of them take the recorder.
    if (!result.matchRecorder) return;
    RecordCharacterTestHighScore(*result.matchRecorder, CurrentTestCharacterId(), result.isBotPlay);
    if (result.IsWin())
        GameActivityCenter::Instance()->PushActivity(
            std::make_shared<SongFinishedActivity>(result.matchRecorder));
    else
        GameActivityCenter::Instance()->PushActivity(
            std::make_shared<MatchResultActivity>(result.matchRecorder));
}

void GameResultSceneController::ShowResultScreen() {
    if (auto* panel = gGameResult.Get()) panel->SetActive(true);
}

void GameResultSceneController::ShowWeekClearScreen() {
    const LevelController* level = LevelController::ins();
    // All conditions must hold: the event switch above 0, the seasonal panel present, a week
    // number above 0 and, checked last, a hero still locked behind ads. Week 0 therefore gets the
    // ordinary panel.
    bool seasonal = GameConfig::EVENT_XMAS_ENABLE > 0 && gWeekClearXmas && level && level->currentWeek > 0;
    if (seasonal) {
        const auto& heroes = SelectedCharacterResource::Instance()->heroes;
        seasonal = heroes && heroes->HasLockedAdUnlockable(CharacterResourceCollection::HERO_PREFIX);
    }
    engine::GameObject* panel = seasonal ? gWeekClearXmas.Get() : gWeekClear.Get();
    if (!panel) {
        // A scene without the panel still goes on: the week is cleared as its button would.
        OnBtnClearWeekClick();
        return;
    }
    panel->SetActive(true);
    // Hidden only after a replacement was found and shown, so the player is never left with no
    // panel in between.
    if (auto* result = gGameResult.Get()) result->SetActive(false);
}

void GameResultSceneController::ShowGameOverScreen() {
    if (auto* panel = gGameOver.Get()) panel->SetActive(true);
}

void GameResultSceneController::ShowBoostItemAutoUse(BoostType boostType) {
    engine::GameObject* offer = nullptr;
    if (boostType == BoostType::LuckyStar) offer = itemLuckyStarBoostUseAutoPopup.Get();
    if (boostType == BoostType::GhostTap) offer = itemGhostTappingBoostUseAutoPopup.Get();
    if (boostType == BoostType::Health) offer = itemBoostUseAutoPopup.Get();
    // Other types leave before the missing-offer branch below, so they neither open anything nor
    // let the held scene in.
    if (boostType != BoostType::LuckyStar && boostType != BoostType::GhostTap &&
        boostType != BoostType::Health)
        return;
    if (!offer) {
        // An offer missing from the scene must not leave the held replay waiting for ever.
        ENGINE_LOG_WARN("result: no offer for boost {}; the replay goes on", static_cast<int>(boostType));
        AllowActiveNextLevel();
        return;
    }
    offer->SetActive(true);
}

void GameResultSceneController::OnBtnNextClick() {
    const LevelController* level = LevelController::ins();
    if (level && level->IsClearWeek())
        ShowWeekClearScreen();
    else
        NextLevel();
}

void GameResultSceneController::OnBtnClearWeekClick() {
    // The bonus is credited once, however often the button is pressed before the scene changes.
    if (isWeekCleared_) return;
    isWeekCleared_ = true;
    if (LevelController* level = LevelController::ins()) {
        // Read before ClearWeek changes the week's state; here the amount serves only the log
        // line.
        const int bonus = level->GetCoinBonusWhenClearWeek();
        level->ClearWeek();
        ENGINE_LOG_INFO("result: week {} cleared, {} coins credited", level->currentWeek, bonus);
    }
    NextLevel();
}

void GameResultSceneController::OnBtnHomeClick() {
    StartCoroutine(GoHomeCor());
}

void GameResultSceneController::OnBtnReplayClick() {
    StartCoroutine(ReplayCor());
}

void GameResultSceneController::NextLevel() {
    if (isLeaving_) return;
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    LevelController* level = LevelController::ins();
    const GameMode mode = CurrentMode();
    const Song* next = nullptr;
    // The two character tests have no next song, so they take the way home below, as do a finished
    // list and a missing level controller.
    if (level && !InMode(mode, {GameMode::CharacterTest, GameMode::CharacterTestV2}))
        next = level->NextSong();
    if (!next) {
        // isLeaving_ must still be false here: GoHomeCor sets it itself and would return at once
        // if it found it set.
        StartCoroutine(GoHomeCor());
        return;
    }
    isLeaving_ = true;
    // Copied because the callback may run only after an ad has closed, when the pointer from the
    // level controller need not be valid any more.
    Song song = *next;
    // A song not yet unlocked for note-up play drops the mode to plain free play. This must happen
    // before the callback, which reads gameMode again when it starts the song.
    if (mode == GameMode::FreePlayNoteUp && !song.IsNoteUpUnlocked(GameMode::FreePlay))
        level->gameMode = GameMode::FreePlay;
    // The unlock is stored under free play whatever mode was just played.
    if (level->CanUnlockSong()) PlayerDataStore::SetSongUnlockedInMode(GameMode::FreePlay, song.id, 1);
    ENGINE_LOG_INFO("result: next song {}", song.id);
    const bool story = level->IsStoryMode();
    engine::Ref<GameResultSceneController> self(this);
    auto start = [self, song] {
        GameResultSceneController* c = self.Get();
        LevelController* lc = LevelController::ins();
        if (!c || !lc) return;
        if (lc->IsStoryMode())
            c->StartCoroutine(c->PrepareSongCor(song, lc->gameMode, lc->gameDifficultMode, lc->IsTryWeek()));
        else
            c->StartCoroutine(c->StartSongCor(song, lc->gameMode, lc->gameDifficultMode, false, true));
    };
    OfferInterstitial(story, start);
}

void GameResultSceneController::ReplayLevel() {
    LevelController* level = LevelController::ins();
    // The song only decides whether there is something to replay; the scene that opens is the one
    // StartLoadNextLevel already holds.
    const Song* song = level ? level->ReplaySong() : nullptr;
    if (song) {
        ENGINE_LOG_INFO("result: replay {}", song->id);
        StartCoroutine(ReplayAdCor());
    } else {
        StartCoroutine(GoHomeCor());
    }
}

void GameResultSceneController::StartLoadNextLevel() {
    // A second call keeps the load already held. Activation is switched off right after the load
    // starts; otherwise the game scene could open by itself during the ad or a boost offer.
    if (nextLevelLoad) return;
    nextLevelSceneName = LevelController::GetSceneGameName();
    nextLevelLoad = engine::SceneManager::LoadSceneAsync(nextLevelSceneName);
    if (nextLevelLoad) nextLevelLoad->allowSceneActivation = false;
}

void GameResultSceneController::AllowActiveNextLevel() {
    if (!nextLevelLoad) StartLoadNextLevel();
    const GameMode mode = CurrentMode();
    if (InMode(mode, {GameMode::FreePlayLandscape, GameMode::FreePlayNoteUpLandscape})) {
        // Uses nextLevelSceneName, so it must come after StartLoadNextLevel has filled it in. The
        // loading screen covers the change of orientation, and the scene is let in one second
        // later.
        SetScreenOrientation(nextLevelSceneName);
        SceneLoading::Instance()->StartLoading();
        StartCoroutine(ActivateAfter(1.0f));
        return;
    }
    Activate(nextLevelLoad);
}

engine::Routine GameResultSceneController::ActivateAfter(float seconds) {
    co_await engine::Seconds{seconds};
    Activate(nextLevelLoad);
}

std::vector<BoostType> GameResultSceneController::ReplayBoostOffers(const LevelController* level) {
    std::vector<BoostType> offers;
    // Health needs no level, the other two do. With health already active and a level that has
    // both other items unused, the list is ghost tap, lucky star; with a null level it holds
    // health at most.
    if (!ScoreMultiplierState::isHealthBoost) offers.push_back(BoostType::Health);
    if (level && level->HasGhostTappingItem() && !ScoreMultiplierState::isGhostTapBoost)
        offers.push_back(BoostType::GhostTap);
    if (level && level->HasLuckyStarBoostItem() && !ScoreMultiplierState::isLuckyStarBoost)
        offers.push_back(BoostType::LuckyStar);
    return offers;
}

void GameResultSceneController::NextLevelCorFinish() {
    const DataTransaction& result = *DataTransaction::Instance();
    std::vector<BoostType> offers;
    // The list stays empty after a win or without isReplayPress, and the held scene then opens
    // directly.
    if (!result.IsWin() && isReplayPress) offers = ReplayBoostOffers(LevelController::ins());
    if (!offers.empty()) {
        // The index is clamped below in case Range can return its upper bound: with 2 offers a
        // pick of 2 becomes 1, the last entry.
        const auto pick =
            static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(offers.size())));
        // ReplayAdCor put the loading screen up; it has to go so the offer can be seen. The game
        // scene stays held meanwhile.
        SceneLoading::Instance()->EndLoading();
        ShowBoostItemAutoUse(offers[std::min(pick, offers.size() - 1)]);
        return;
    }
    AllowActiveNextLevel();
}

std::string GameResultSceneController::GetReturnScene() {
    switch (CurrentMode()) {
    case GameMode::FreePlay:
    case GameMode::FreePlayNoteUp:
        return SCENE_LEVEL_SELECT();
    case GameMode::TilesHopFreePlay:
        return SCENE_LEVEL_SELECT_TILES_HOP;
    case GameMode::FreePlayShottingGame:
        return SCENE_LEVEL_SELECT_SHOTTING_GAME;
    case GameMode::CharacterTest:
        return SCENE_LEVEL_SELECT_CHARACTER_TEST();
    case GameMode::TwoRallek:
        return SCENE_LEVEL_SELECT_TWO_RALLEK();
    case GameMode::CharacterTestV2:
        return SCENE_LEVEL_SELECT_CHARACTER_TEST_V2;
    default:
        return SCENE_MODE_SELECT();
    }
}

engine::Routine GameResultSceneController::GoHomeCor() {
    if (isLeaving_) co_return;
    isLeaving_ = true;
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("gameOverEnd");
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    std::string target = GetReturnScene();
    LevelController* level = LevelController::ins();
    // These modes drop the event id, so the next check cannot replace the menu GetReturnScene
    // chose for them.
    if (level &&
        InMode(level->gameMode, {GameMode::TilesHopFreePlay, GameMode::FreePlayShottingGame,
                                 GameMode::CharacterTest, GameMode::Food, GameMode::CharacterTestV2}))
        level->eventId.clear();
    // Any other event id is itself a scene name: free play with the id "abc" heads for the scene
    // "abc" instead of the level select, provided it is registered.
    if (level && !level->eventId.empty() && level->eventId != "note-up") target = level->eventId;
    // An unregistered return scene leads home rather than leaving the player on the result.
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    ENGINE_LOG_INFO("result: back to {}", target);
    OfferInterstitial(IsStory(), [target] { engine::SceneManager::LoadScene(target); });
}

engine::Routine GameResultSceneController::ReplayAdCor() {
    // From here on Next and Home have no effect, so they cannot start a second scene change while
    // the replay is under way.
    isLeaving_ = true;
    SceneLoading::Instance()->StartLoading();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    AudioManager2::Instance()->StopBGM();
    engine::Ref<GameResultSceneController> self(this);
    OfferInterstitial(IsStory(), [self] {
        // The controller may be gone by the time the ad closes; the Ref then tests false and
        // nothing is started.
        if (self) self->NextLevelCorFinish();
    });
}

engine::Routine GameResultSceneController::ReplayCor() {
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("gameOverEnd");
    // Started before the delay, so the load already makes progress while the animation plays.
    StartLoadNextLevel();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    ReplayLevel();
}

} // namespace game
