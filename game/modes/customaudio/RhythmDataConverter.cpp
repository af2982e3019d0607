/*
 * Takes the player's audio file from decoding to a running game. Start picks up pendingFile, one
 * routine decodes it and analyses its onsets over many frames, and the character picker is then
 * opened. Its callback leads to a rewarded ad, then to StartGameCor, which chooses a stage, sets
 * up the level and opens the game scene, with an interstitial in between once the player has
 * enough plays. The clip is held here and shared with the level controller, and callbacks that can
 * arrive late hold a Ref to the converter and test it first.
 */
#include "game/modes/customaudio/RhythmDataConverter.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/SceneController.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/CharacterSelect.h"
#include "game/selection/MapSelectListLoad.h"
#include "game/songs/LevelController.h"

#include <system_error>

namespace game {

namespace {
// The preference that holds the stage id, read and written by StartGameCor.
constexpr const char* CHOSEN_STAGE_KEY = "MAP-InUseCharacter";
constexpr float FADE_SECONDS = 0.5f;

void LogDesign(const char* name) {
    engine::services::Analytics::Send(engine::services::AnalyticsEvent::Design(name, 1.0f));
}

void TellPlayer(const char* id, const char* english) {
    ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(id, english));
}

// The cast cuts off the fraction, so 0.999 shows as 99% and 100% appears only when the share
// reaches 1.
std::string Percent(float share) {
    return std::to_string(static_cast<int>(share * 100.0f)) + "%";
}

// Why `url` is not a local audio file the game may read; empty when it is one.
std::string NotALocalFile(const std::string& url) {
    // Only what lies on this machine: an address would make the game a downloader of anything.
    if (url.empty()) return "no file given";
    if (url.find("://") != std::string::npos) return "only local files are accepted: " + url;
    std::error_code error;
    if (!std::filesystem::is_regular_file(url, error)) return "not a file: " + url;
    return {};
}

// Each overlay is asked whether it exists first, so that ending the covers does not call for one
// that was never made.
void EndCovers() {
    if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(FADE_SECONDS);
    if (SceneLoading::Exists()) SceneLoading::Instance()->EndLoading();
}
} // namespace

// The pending path is copied and cleared at once, so a later visit to this scene without a new
// file shows the prompt instead of converting the old one again.
void RhythmDataConverter::Start() {
    const std::filesystem::path file = pendingFile;
    pendingFile.clear();
    if (file.empty()) {
        SetStatus("Drop an audio file on the window");
        return;
    }
    StartCoroutine(RunFileCor(file));
}

// The path is taken by value because the routine runs on after Start has returned. Loading must
// finish before the analysis, which reads the audioClip that the callback sets.
engine::Routine RhythmDataConverter::RunFileCor(std::filesystem::path file) {
    SetStatus("Reading " + file.filename().string());
    engine::Ref<RhythmDataConverter> self(this);
    std::function<void(engine::audio::AudioClipPtr)> keep = [self](engine::audio::AudioClipPtr clip) {
        if (self) self->audioClip = std::move(clip);
    };
    co_await LoadAudioClipCor(file.string(), std::move(keep));
    co_await AnalyseClipCor();
}

void RhythmDataConverter::SetStatus(const std::string& text) {
    if (engine::ui::Text* label = statusText.Get()) label->SetText(text);
}

engine::Routine
RhythmDataConverter::LoadAudioClipCor(std::string url,
                                      std::function<void(engine::audio::AudioClipPtr)> onComplete) {
    // The cover is drawn before the decode, which holds the frame for a long file.
    AlphaLoading::Instance()->StartLoading(FADE_SECONDS);
    // Gives the cover a frame in which to appear; LoadFile then runs in one go without yielding.
    co_await WaitOneFrameCor();
    std::string problem = NotALocalFile(url);
    engine::audio::AudioClipPtr clip;
    if (problem.empty()) {
        clip = engine::audio::AudioClip::LoadFile(url);
        if (!clip) problem = "cannot decode " + url;
    }
    if (!problem.empty()) ENGINE_LOG_ERROR("File load error.\n{}", problem);
    // Called on failure too, with a null clip. That clears audioClip, and AnalyseClipCor uses it
    // to tell the player.
    if (onComplete) onComplete(std::move(clip));
}

engine::Routine RhythmDataConverter::AnalyseClipCor() {
    if (!audioClip) {
        // Nothing to analyse: the flow ends here rather than make a game of no music.
        EndCovers();
        SetStatus("This audio file cannot be played");
        TellPlayer("text_custom_audio_unreadable", "This audio file cannot be played");
        co_return;
    }
    AlphaLoading::Instance()->StartLoading(FADE_SECONDS);
    analyzer = std::make_unique<engine::audio::OnsetAnalysis>();
    // A first stretch is analysed up front, and the loop then adds a fixed number of audio seconds
    // per frame, so a long song takes more frames rather than longer ones.
    analyzer->Start(audioClip, INITIAL_ANALYSIS_SECONDS);
    while (!IsAnalysisDone()) {
        AlphaLoading::Instance()->ShowCustomLoadingText(Percent(analyzer->Progress()));
        co_await engine::NextFrame{};
        analyzer->Step(ANALYSIS_SECONDS_PER_FRAME);
    }
    rhythmData = analyzer->Onsets();
    ENGINE_LOG_INFO("Onset count {}", rhythmData.size());
    SetStatus(audioClip->Name() + ": " + std::to_string(rhythmData.size()) + " onsets");
    // The level controller gets the clip before the picker opens. StartGameCor takes it off and
    // puts it back around the game's setup.
    if (LevelController* level = LevelController::ins()) level->customAudioClip = audioClip;
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    // The picker can call back long after this routine has ended, so it gets a Ref and not this.
    engine::Ref<RhythmDataConverter> self(this);
    if (CharacterSelect* picker = characterSelect.Get())
        picker->Open([self] {
            if (self) self->WatchAdToStart();
        });
    EndCovers();
    LogDesign("DataConvert:end-load-data");
}

bool RhythmDataConverter::IsAnalysisDone() const {
    return analyzer && analyzer->IsDone();
}

// Only a watched ad goes on to the game. If none is available, the player gets a toast and nothing
// else changes, so a new choice can ask again.
void RhythmDataConverter::WatchAdToStart() {
    engine::Ref<RhythmDataConverter> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnStartAdWatched();
        },
        [] {
            ENGINE_LOG_INFO("No ads avaiable now");
            TellPlayer("text_3001", "No ads or network is not available, please try again later");
        },
        [] {}, true);
}

void RhythmDataConverter::OnStartAdWatched() {
    StartCoroutine(StartGameCor(GameMode::FreePlay, false));
    LogDesign("DataConvert:start-game");
}

// Waits one real second under the cover, then settles the stage, sets up the level and opens the
// scene, either directly or by way of an interstitial. If there is no level controller, the covers
// are lifted and the routine stops, so the player is not left behind them.
engine::Routine RhythmDataConverter::StartGameCor(GameMode mod, bool isTryWeek) {
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    AlphaLoading::Instance()->StartLoading(FADE_SECONDS);
    co_await engine::RealSeconds{1.0};
    LevelController* level = LevelController::ins();
    if (!level) {
        ENGINE_LOG_ERROR("[RhythmDataConverter] no level controller to start the game");
        EndCovers();
        co_return;
    }
    auto& prefs = engine::store::PreferenceStore::Default();
    std::string id = prefs.GetString(CHOSEN_STAGE_KEY, DEFAULT_MAP_ID);
    // An empty id and the default id both count as no choice. A random song's id is then stored,
    // so the next file plays on that same stage unless the stored id is again empty or the
    // default.
    const bool chosen = !id.empty() && id != DEFAULT_MAP_ID;
    if (!chosen) {
        const Song* song = level->SetRandomSong();
        // If no random song is found, the id is empty. It is stored like that, and the next run
        // draws again.
        id = song ? song->id : std::string();
        prefs.SetString(CHOSEN_STAGE_KEY, id);
    }
    ENGINE_LOG_INFO("the player's audio plays on stage {} ({})", id,
                    chosen ? "chosen" : "random, remembered");
    // Starting a game drops the player's clip (it must not leak into a later song); this game is
    // the one it was chosen for, so it goes back on once the game is set up.
    level->customAudioClip.reset();
    level->StartGame(mod, id, isTryWeek);
    level->customAudioClip = audioClip;
    const int plays = PlayerDataStore::GetPlayGameCount();
    // The comparison is strict: a play count equal to the minimum already asks for the
    // interstitial.
    if (plays < GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS) {
        ENGINE_LOG_INFO("the player's audio: no interstitial before the game ({} plays, below {})", plays,
                        GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS);
        OpenGameScene();
        co_return;
    }
    ENGINE_LOG_INFO("the player's audio: an interstitial is asked for before the game ({} plays)", plays);
    engine::Ref<RhythmDataConverter> self(this);
    // The first callback tells whether the ad shows, the second that it has closed. Both may lead
    // to OpenGameScene, which lets only the first call through.
    AdsManager::Instance().ShowAdsAndLoading(
        false,
        [self](bool shown) {
            if (self) self->OnInterstitialAnswer(shown);
        },
        [self] {
            if (self) self->OnInterstitialClosed();
        });
}

void RhythmDataConverter::OnInterstitialAnswer(bool shown) {
    ENGINE_LOG_INFO("the player's audio: the interstitial {}", shown ? "shows" : "does not show");
    // When the ad does show, nothing happens yet; the scene opens from OnInterstitialClosed.
    if (!shown) OpenGameScene();
}

void RhythmDataConverter::OnInterstitialClosed() {
    OpenGameScene();
}

void RhythmDataConverter::OpenGameScene() {
    // One game per file: a late interstitial answer must not load the scene a second time.
    if (sceneOpened_) return;
    // Set before the load is started, and never reset in this component, so each converter opens
    // at most one game.
    sceneOpened_ = true;
    // The load outlives this scene.
    engine::RoutineScheduler::Instance().StartDetached(LoadGameSceneCor(LevelController::GetSceneGameName()));
}

// Run detached, so it must not use the converter's members, which may be gone before the load
// ends. The scene name is therefore passed by value and kept in the routine itself.
engine::Routine RhythmDataConverter::LoadGameSceneCor(std::string scene) {
    SceneController::SetScreenOrientation(scene);
    // The orientation is set from the scene's name before the load begins, while the cover is
    // still up.
    auto operation = engine::SceneManager::LoadSceneAsync(scene);
    // A null operation skips the loop, so the overlay is still taken down when no load could be
    // started.
    while (operation && !operation->IsDone()) {
        AlphaLoading::Instance()->ShowCustomLoadingText(Percent(operation->progress()));
        co_await engine::NextFrame{};
    }
    // The overlay outlives scenes: left up, it would lie over the game and take its touches.
    if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(FADE_SECONDS);
}

engine::Routine RhythmDataConverter::WaitOneFrameCor() {
    co_await engine::NextFrame{};
}

} // namespace game
