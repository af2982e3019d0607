// The home screen's start-up sequence and its enter button (HomeController).

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/online/catalogue/SongDataLoaderController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/screens/HomeController.h"
#include "game/screens/popups/GameIntroController.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
constexpr const char* VERSION_KEY = "LogCurrentEngineVersion";

void ShowLoadingText(const char* english) {
    SceneLoading::Instance()->ShowCustomLoadingText(
        TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english));
}

bool IsHomeActive() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::SCENE_HOME;
}
} // namespace

void HomeController::Awake() {
    SceneController::Awake();
    SettingController::SettingDefaultLanguage();
}

void HomeController::EnterGame() {
    hasEnteredGame = true;
    if (sceneLoadOperation) {
        AudioManager2::Instance()->PlaySFX("clickText");
        sceneLoadOperation->allowSceneActivation = true;
        return;
    }
    LoadScene(nextScene.empty() ? SCENE_MODE_SELECT() : nextScene);
}

void HomeController::LoadAndShowOpenAds() {
    StartCoroutine(OpenAdsCor());
}

engine::Routine HomeController::OpenAdsCor() {
    while (!AdsManager::Instance().isAdsInitialised) co_await engine::FixedStep{};
    if (!appOpenAdLoader) co_return;
    engine::Ref<HomeController> self(this);
    appOpenAdLoader([self] {
        HomeController* home = self.Get();
        if (!home) return;
        home->isOpenAdReady = true;
        if (IsHomeActive() && !home->isOpenAdWaitOver && appOpenAdShower) appOpenAdShower();
    });
}

void HomeController::FirstPassOfLaunch() {
    PlayerDataStore::IncrementPlayGameCount();
    if (PlayerDataStore::GetPlayGameCount() == 1 && GameConfig::IS_GO_TO_FIRST_SONG == 1) {
        if (LevelController* level = LevelController::ins()) {
            const std::string& tutorialId = GameConfig::FIRST_SONG_ID;
            const int index = tutorialId.empty() ? -1 : level->GetCurrentSongIndex(tutorialId);
            if (index >= 0) {
                level->currentSongId = index;
                level->gameMode = GameMode::FreePlay;
                PlayerDataStore::IsFirstSongFlow = true;
            } else if (!tutorialId.empty()) {
                ENGINE_LOG_WARN("the first song '{}' is not in the song list", tutorialId);
            }
            // The game scene plays the level controller's current song; hand it over the way a
            // song start does.
            if (const Song* song = level->GetCurrentSong())
                level->StartGame(level->gameMode, song->id, false);
        }
        nextScene = LevelController::GetSceneGameName();
    }
    PlayerDataStore::IsFirstPassAfterLaunch = false;
    LoadAndShowOpenAds();
    SelectedCharacterResource::Init();
    SelectedHealthBarResource::Init();
    SelectedNoteResource::Init();
    SelectedTouchEffectResource::Init();
}

engine::Routine HomeController::StartupCor() {
    ShowLoadingText("Loading Config");
    const double startedAt = engine::Time::realtimeSinceStartup();
    auto timeUsed = [startedAt] { return engine::Time::realtimeSinceStartup() - startedAt; };
    // A fetch of the remote values under way decides the first launch's road (its first song):
    // wait for it, within the same bound as the song data.
    {
        auto& service = engine::services::RemoteConfigService::Instance();
        auto pending = [&service] {
            RemoteConfig* config = RemoteConfig::ins.Get();
            if (service.Source().empty() || !config || config->isLoad) return false;
            // Fetching, or answered and about to be applied by the configuration's own update.
            return service.IsFetching() || service.IsReady();
        };
        for (int frame = 0; (frame < 2 || pending()) && timeUsed() <= SONG_DATA_TIMEOUT; ++frame)
            co_await engine::NextFrame{};
    }

    nextScene = SCENE_MODE_SELECT();
    const bool firstPass = PlayerDataStore::IsFirstPassAfterLaunch;
    if (firstPass)
        FirstPassOfLaunch();
    else
        isOpenAdReady = true;

    // Without the scene registered (a build without it) the held load is simply absent: the
    // enter button then tries the change itself and logs why it cannot.
    SetScreenOrientation(nextScene);
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(nextScene);
    if (sceneLoadOperation) {
        sceneLoadOperation->allowSceneActivation = false;
        std::shared_ptr<engine::SceneLoadOperation> load = sceneLoadOperation;
        while (load->progress() < 0.9f && !load->IsDone()) co_await engine::NextFrame{};
    } else {
        ENGINE_LOG_WARN("home: the next scene '{}' is not available", nextScene);
    }

    if (PlayerDataStore::GetPlayGameCount() < GameConfig::MIN_LAUNCHES_BEFORE_APP_OPEN_ADS)
        isOpenAdReady = true;
    float waited = 0.0f;
    while (waited < static_cast<float>(GameConfig::TIME_WAIT_LOAD_APP_OPEN_ADS)) {
        waited += engine::Time::fixedDeltaTime();
        if (isOpenAdReady) break;
        co_await engine::FixedStep{};
        if (isOpenAdReady) break;
    }
    isOpenAdWaitOver = true;

    if (SongDataLoaderController* loader = engine::FindObjectOfType<SongDataLoaderController>(true)) {
        ShowLoadingText("Loading Song Data");
        engine::Ref<SongDataLoaderController> watched(loader);
        // Without a configuration source no cloud catalogue can come in this run.
        const bool canArrive = !engine::services::RemoteConfigService::Instance().Source().empty();
        while (canArrive && watched && !watched->isDownloadedSongData && timeUsed() <= SONG_DATA_TIMEOUT)
            co_await engine::NextFrame{};
    }
    SceneLoading::Instance()->EndLoading();

    engine::store::PreferenceStore& prefs = engine::store::PreferenceStore::Default();
    if (prefs.GetString(VERSION_KEY) != GameConfig::GAME_VERSION) {
        prefs.SetString(VERSION_KEY, GameConfig::GAME_VERSION);
        AnalyticsHub::Instance().GameEvents().LogDesignEvent("Application:Version:" +
                                                             GameConfig::GAME_VERSION);
    }

    GameIntroController* intro = GameIntroController::ins.Get();
    // The intro is opened only once the start-up has got this far, just before it plays: a run
    // that leaves for a song first (a song asked for on the command line) never decodes it.
    if (intro && firstPass) intro->PreloadGameIntro();
    if (intro && intro->HasGameIntroAvailable()) {
        engine::Ref<GameIntroController> watched(intro);
        while (watched && !watched->IsPreloaded() && !hasEnteredGame) co_await engine::NextFrame{};
        if (watched) watched->PlayGameIntro();
    }
    isStartupDone = true;
    if (!intro || !intro->isPlaying) ENGINE_LOG_INFO("home: ready");
}

} // namespace game
