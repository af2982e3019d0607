/*
 * Carries a mode from the button click to a filled list, and a finished game's score to its board.
 * The button writes the mode and colour into static fields, then a coroutine loads the scene while
 * holding back its activation. The new scene's controller reads those fields in Start, asks for a
 * name if one is needed, and loads the mode's board from the registry. The answers come through
 * callbacks that hold a Ref and test it first, so an answer for a controller that is gone does
 * nothing. Both the list and the score post reach their board through the same registry.
 */
#include "game/progression/leaderboards/LeaderboardController.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/services/GamePlayer.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/core/text/StringUtils.h"
#include "game/core/text/TextUtil.h"
#include "game/gameplay/DataTransaction.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"

namespace game {

using leaderboards::GameModeLeaderboardRegistry;

// Each widget is optional and skipped when not wired. The device's own entry is found by comparing
// playerId with the device identifier, and the colour is set in both cases, so the prefab's own
// tint does not remain.
void LeaderboardItemController::Show(const LeaderboardPlayer& player, int rank) {
    if (auto* t = txtOrder.Get()) t->SetText(std::to_string(rank));
    if (auto* t = txtPlayerName.Get()) t->SetText(player.Name());
    if (auto* t = textPlayerScore.Get()) t->SetText(StringUtils::FormatThousands(player.score));
    const bool mine = player.playerId == GamePlayer::DeviceUniqueIdentifier();
    if (auto* image = background.Get())
        image->color = mine ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
}

void LeaderboardController::Start() {
    SceneController::Start();
    if (auto* image = background.Get()) image->color = backgroundColor;
    if (!askPlayerName || PlayerDataSections::Instance().GetProfileData().HasPlayerName()) {
        LoadLeaderboardList();
        return;
    }
    // The list follows a save or a close of the popup, once.
    SceneLoading::Instance()->EndLoading();
    engine::Ref<LeaderboardController> self(this);
    // listRequested_ is set before loading, so a save followed by a close of the popup requests
    // the list once; the Ref test covers a popup that answers after the scene is gone.
    askPlayerName([self] {
        if (!self || self->listRequested_) return;
        self->listRequested_ = true;
        self->LoadLeaderboardList();
    });
}

void LeaderboardController::LoadLeaderboardList() {
    engine::Ref<LeaderboardController> self(this);
    GameModeLeaderboardRegistry::Instance().GetLeaderboardForMode(gameMode)->LoadLeaderboard(
        [self](const std::vector<LeaderboardPlayer>& players) {
            if (!self) return;
            self->OnLeaderboardLoaded(players);
            // A story list is drawn first, then the stored story high score is offered to the same
            // board. If the post goes through, its answer draws the list again; the empty failure
            // callback leaves the rows already on screen.
            if (gameMode != GameMode::StoryMode) return;
            const int total = PlayerDataStore::GetHighScore(GameMode::StoryMode, "mode-story");
            GameModeLeaderboardRegistry::Instance()
                .GetLeaderboardForMode(GameMode::StoryMode)
                ->PostScore(total,
                            [self](const std::vector<LeaderboardPlayer>& again) {
                                if (self) self->OnLeaderboardLoaded(again);
                            },
                            {});
        },
        [self] {
            if (self) self->OnLeaderboardFailed();
        });
}

// This can run twice for a story board, so the old rows are destroyed first; otherwise the second
// list would be appended to the first. Ranks come from the position alone: index 0 shows 1, and
// two equal scores still get different ranks.
void LeaderboardController::OnLeaderboardLoaded(const std::vector<LeaderboardPlayer>& players) {
    SceneLoading::Instance()->EndLoading();
    if (auto* container = leaderboardContainer.Get())
        TextUtil::DestroyChildrenWithComponent<LeaderboardItemController>(container);
    for (std::size_t i = 0; i < players.size(); ++i) BindToUI(players[i], static_cast<int>(i) + 1);
    ENGINE_LOG_INFO("leaderboard {}: {} players shown", GameModeName(gameMode), players.size());
}

void LeaderboardController::OnLeaderboardFailed() {
    SceneLoading::Instance()->EndLoading();
    if (auto* panel = somethingWentWrong.Get()) panel->SetActive(true);
    ENGINE_LOG_WARN("Could not load the leaderboard, please try again later!");
}

// The copy is activated explicitly, so an inactive template still gives visible rows. Without a
// prefab or a container the entry is skipped.
void LeaderboardController::BindToUI(const LeaderboardPlayer& player, int rank) {
    auto* prefab = leaderboardPlayerPrefab.Get();
    auto* container = leaderboardContainer.Get();
    if (!prefab || !container) return;
    auto* row = engine::Instantiate(prefab, container->transform());
    row->gameObject()->SetActive(true);
    row->Show(player, rank);
    TextUtil::AttachWithUnitScale(row->transform(), container->transform());
}

// Falls back to the home scene when the mode select scene is not registered.
void LeaderboardController::OnBackButtonClicked() {
    const std::string& modeSelect = SCENE_MODE_SELECT();
    LoadScene(engine::SceneManager::IsRegistered(modeSelect) ? modeSelect : std::string(SCENE_HOME));
}

void LeaderboardScorePoster::Start() {
    if (GameConfig::IS_CALL_API_REQUEST <= 0) return;
    const DataTransaction& result = *DataTransaction::Instance();
    const LevelController* level = LevelController::ins();
    // A bot's game never reaches a board, and neither does a result without a recorder or a level.
    // The post below passes no callbacks, because nothing here shows the outcome.
    if (!result.matchRecorder || !level || level->isBotPlay) return;
    // A story game posts its best through the story result's rule (week, top percent), never its
    // raw score here.
    if (level->gameMode == GameMode::StoryMode) return;
    GameModeLeaderboardRegistry::Instance()
        .GetLeaderboardForMode(level->gameMode)
        ->PostScore(result.matchRecorder->Score, {}, {});
}

void LeaderboardButtonController::Awake() {
    gameObject()->SetActive(GameConfig::IS_CALL_API_REQUEST > 0);
}

void LeaderboardButtonController::OnClicked() {
    const LevelController* level = LevelController::ins();
    // The fields must be set before the coroutine starts the load, since the new scene reads them.
    // With no mode set on the button, a FreePlay level opens the FreePlay board, and without a
    // level the story board opens.
    LeaderboardController::gameMode = gameMode.value_or(level ? level->gameMode : GameMode::StoryMode);
    LeaderboardController::backgroundColor = leaderboardBackgroundColor;
    StartCoroutine(OpenLeaderboardCor(SceneNames::SCENE_LEADERBOARD));
    AnalyticsHub::Instance().Navigation().LogMenuClick("Leaderboard_" +
                                                       GameModeName(LeaderboardController::gameMode));
}

engine::Routine LeaderboardButtonController::OpenLeaderboardCor(std::string sceneName) {
    // A second click while the first is still opening ends here, so the scene is not loaded twice.
    if (isOpening_) co_return;
    isOpening_ = true;
    SceneController::SetScreenOrientation(sceneName);
    sceneLoad_ = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!sceneLoad_) {
        ENGINE_LOG_ERROR("[Leaderboard] no scene named '{}'", sceneName);
        co_return;
    }
    // Held as soon as the load starts, so the scene cannot appear before the click delay and the
    // loading animation have run. The last step hands the held operation to the interstitial rule,
    // which lets it activate.
    sceneLoad_->allowSceneActivation = false;
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    if (clickDelay > 0) co_await engine::Seconds{clickDelay};
    SceneLoading::Instance()->StartLoading();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    SceneController::AllowActivationAfterAds(sceneLoad_);
}

} // namespace game
