/*
 * Moves the game from one scene to the next and brings a chosen song to its game scene.
 * LoadSceneCor starts a held background load, runs the sound, triggers and loading screen, and
 * then lets AllowActiveScene release it. StartSongCor and PrepareSongCor both go through
 * PrepareSongDataCor first, and differ in when the load begins and whether its activation is held.
 * The three routines share isSceneChanging, taken through BeginChange, and sceneLoadOperation, set
 * by BeginLoad. Sub-screen names are kept in the preference store under a key made from the scene
 * name.
 */
#include "game/gameplay/SceneController.h"

#include "engine/core/Scene.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Window.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/Song.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/SongDelivery.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
std::string Translated(const char* id, const std::string& english) {
    return TextTranslator::Instance()->GetCurrentLanguageText(id, english);
}

void LoadHomeAtOnce() {
    SceneController::SetScreenOrientation(SceneNames::SCENE_HOME);
    engine::SceneManager::LoadScene(SceneNames::SCENE_HOME);
}

// Setting the flag twice changes nothing and a null operation is skipped, so more than one ads
// callback may call this.
void Activate(const std::shared_ptr<engine::SceneLoadOperation>& operation) {
    if (operation) operation->allowSceneActivation = true;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

void SceneController::Awake() {
    LevelController* level = LevelController::ins();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (level && scene && level->CanUpdateNeedSongInScene(scene->name())) {
        level->UpdateListSong();
        level->needUpdateListSong = false;
    }
}

void SceneController::Start() {
    // An empty name restores the sub-screen stored for this scene, if there is one.
    OpenSubScreen("");
}

// ---------------------------------------------------------------------------------------------
// Scene changes

void SceneController::LoadScene(const std::string& sceneName) {
    StartCoroutine(LoadSceneCor(sceneName));
}

void SceneController::ChangeScene(const std::string& sceneName) {
    SetScreenOrientation(sceneName);
    engine::SceneManager::LoadScene(sceneName);
}

void SceneController::ReloadScene() {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(scene->name());
}

void SceneController::SetScreenOrientation(const std::string& sceneName) {
    using engine::gfx::ScreenOrientation;
    const bool landscape = sceneName == SCENE_GAME_LANDSCAPE;
    const ScreenOrientation wanted =
        landscape ? ScreenOrientation::LANDSCAPE_LEFT : ScreenOrientation::PORTRAIT;
    engine::gfx::Window& window = engine::gfx::Window::Instance();
    if (window.orientation() != wanted) window.SetOrientation(wanted);
}

void SceneController::AllowActiveScene() {
    AllowActivationAfterAds(sceneLoadOperation);
}

void SceneController::AllowActivationAfterAds(std::shared_ptr<engine::SceneLoadOperation> operation) {
    const int launches = PlayerDataStore::GetPlayGameCount();
    if (launches < GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS) {
        Activate(operation);
        return;
    }
    // From the threshold on every change offers one; the ads manager decides whether it shows.
    // Leaving the game scene is the main placement.
    engine::Scene* leaving = engine::SceneManager::GetActiveScene();
    const bool isMain = leaving && leaving->name() == LevelController::GetSceneGameName();
    // An ad that is not shown leads straight to activation; otherwise the scene waits for the last
    // callback. The lambdas share ownership of the operation, so it stays alive until they have
    // run.
    AdsManager::Instance().ShowAdsAndLoading(
        isMain,
        [operation](bool shown) {
            if (!shown) Activate(operation);
        },
        [operation] { Activate(operation); });
}

bool SceneController::BeginChange() {
    // The first caller takes the guard; a later one gets false and ends its routine before
    // touching the load.
    if (isSceneChanging) return false;
    isSceneChanging = true;
    return true;
}

bool SceneController::BeginLoad(const std::string& sceneName, bool holdActivation) {
    SetScreenOrientation(sceneName);
    // A load held back by an earlier step (the home start-up's) would otherwise wait forever.
    engine::SceneManager::CancelLoad(sceneLoadOperation);
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!sceneLoadOperation) {
        ENGINE_LOG_ERROR("[SceneController] no scene named '{}'", sceneName);
        return false;
    }
    // A held load gets ready in the background but does not switch scenes until Activate sets this
    // to true.
    sceneLoadOperation->allowSceneActivation = !holdActivation;
    return true;
}

void SceneController::FireTriggers() {
    for (const auto& trigger : listTrigger)
        if (DoTrigger* t = trigger.Get()) t->Trigger();
}

engine::Routine SceneController::ShowLoadingCor() {
    SceneLoading::Instance()->StartLoading();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
}

// Takes the name by value, because the routine outlives the call to LoadScene and a reference
// could dangle after the first wait.
engine::Routine SceneController::LoadSceneCor(std::string sceneName) {
    if (!BeginChange()) co_return;
    // The load runs on while the sound, the triggers and the loading screen take their turn.
    if (!BeginLoad(sceneName, true)) {
        // Releasing the guard keeps the player able to leave by another way.
        isSceneChanging = false;
        co_return;
    }
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    FireTriggers();
    if (delayTimeBeforeLoading > 0) co_await engine::Seconds{delayTimeBeforeLoading};
    co_await ShowLoadingCor();
    // The hold ends only here, so the old scene stays active while the triggers and the loading
    // screen run.
    AllowActiveScene();
}

// ---------------------------------------------------------------------------------------------
// Song start

engine::Routine SceneController::PrepareSongDataCor(const Song& song, GameDifficulty mode, bool* ready) {
    *ready = false;
    FireTriggers();
    if (delayTimeBeforeLoading > 0) co_await engine::Seconds{delayTimeBeforeLoading};
    co_await ShowLoadingCor();
    LevelController* level = LevelController::Instance();
    level->gameDifficultMode = mode;
    // A song included in the build needs no download. For the others IsLoaded decides after the
    // wait, since the awaited call gives no result here; if it says no, ready stays false and the
    // calling routine stops.
    if (!song.isIncludeInBuild) {
        SongDelivery& delivery = SongDelivery::Current();
        co_await delivery.CheckAndDownloadMap(song, true, true);
        if (!delivery.IsLoaded(song)) {
            SceneLoading::Instance()->EndLoading();
            DownloadSongFailPopup(song);
            co_return;
        }
    }
    *ready = true;
}

engine::Routine SceneController::StartSongCor(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek,
                                              bool isChangeSceneAfterLoaded,
                                              std::function<void()> onLoadedSceneCb) {
    if (!BeginChange()) co_return;
    bool ready = false;
    // The song and the flag live in this routine's frame, which stays suspended during the wait,
    // so the awaited routine can use them by reference and pointer.
    co_await PrepareSongDataCor(song, mode, &ready);
    if (!ready) co_return;
    LevelController* level = LevelController::Instance();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    GameLog::Log("Time CheckAndDownloadMapData : " +
                 std::to_string(engine::Time::realtimeSinceStartup() - level->timeStartLoadGame));
    // Comes before the load because activation is not held on this road: the game scene may start
    // as soon as it has loaded.
    level->StartGame(mod, song.id, isTryWeek);
    // Runs before the scene load starts, and also when no scene change follows.
    if (onLoadedSceneCb) onLoadedSceneCb();
    if (!isChangeSceneAfterLoaded) co_return;
    if (!BeginLoad(LevelController::GetSceneGameName(), false)) {
        SceneLoading::Instance()->EndLoading();
        co_return;
    }
    // The local copy keeps this load alive for the wait even if sceneLoadOperation is replaced
    // meanwhile.
    std::shared_ptr<engine::SceneLoadOperation> operation = sceneLoadOperation;
    co_await engine::Wait(operation);
}

engine::Routine SceneController::PrepareSongCor(Song song, GameMode mod, GameDifficulty mode,
                                                bool isTryWeek) {
    if (!BeginChange()) co_return;
    bool ready = false;
    co_await PrepareSongDataCor(song, mode, &ready);
    if (!ready) co_return;
    // The scene is named from the mode the caller has already made current.
    if (!BeginLoad(LevelController::GetSceneGameName(), true)) {
        SceneLoading::Instance()->EndLoading();
        co_return;
    }
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    // The held activation lets this call finish before the game scene can take over, although that
    // scene is already loading.
    LevelController::Instance()->PrepareStartGame(mod, song.id, isTryWeek);
    AllowActiveScene();
}

void SceneController::DownloadSongFailPopup(const Song& song) {
    // With a popup the way home waits for the OK button; without one the player gets a toast and
    // goes home at once. The event at the end is logged in both cases.
    if (CommonPopup* popup = CommonPopup::ins.Get()) {
        const std::string message =
            Translated("text_3016", std::string(DOWNLOAD_FAIL_MESSAGE) + "\n\n" + CONTACT_MESSAGE);
        engine::Ref<CommonPopup> self(popup);
        popup->ShowWithIcon(
            "", message, popup->iconNoWifi, Translated("text_3014", "OK"),
            [self] {
                if (CommonPopup* p = self.Get()) p->Hide();
                LoadHomeAtOnce();
            },
            Translated("text_3015", "Contact Us"), [] { OpenUrl(GameConfig::CUSTOMER_SUPPORT_DISCORD_URL); },
            false);
    } else {
        ShowToast(Translated("text_3006", "Download failed"));
        LoadHomeAtOnce();
    }
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("DownloadSongFail:" + song.id);
}

// ---------------------------------------------------------------------------------------------
// Sub-screens

std::string SceneController::SubScreenKey() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // A scene named Home gives HomesubScene, so scenes do not overwrite each other's entry; with
    // no active scene the key is just subScene.
    return (scene ? scene->name() : std::string()) + "subScene";
}

void SceneController::OpenSubScreen(const std::string& name) {
    const std::string key = SubScreenKey();
    // An empty name is looked up in the store, while a given one is stored, even if no object in
    // subScenes bears it.
    std::string chosen = name;
    if (chosen.empty())
        chosen = engine::store::PreferenceStore::Default().GetString(key, "");
    else
        engine::store::PreferenceStore::Default().SetString(key, chosen);
    currentSubScene = chosen;
    if (chosen.empty()) return;
    // Activates the first object with that name and stops; the other sub-screens are not closed
    // here.
    for (const auto& sub : subScenes)
        if (engine::GameObject* go = sub.Get(); go && go->name == chosen) {
            go->SetActive(true);
            return;
        }
}

void SceneController::OnCloseSubScreen() {
    // With an empty string stored, the next OpenSubScreen call without a name opens nothing.
    // currentSubScene keeps its value.
    engine::store::PreferenceStore::Default().SetString(SubScreenKey(), "");
}

} // namespace game
