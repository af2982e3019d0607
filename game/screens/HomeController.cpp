#include "game/screens/HomeController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/flow/AppOpenAdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
constexpr engine::Color SELECTED_TINT{1, 1, 1, 1};
constexpr engine::Color UNSELECTED_TINT{0.45f, 0.45f, 0.5f, 1};

const char* DifficultyName(GameDifficulty d) {
    switch (d) {
    case GameDifficulty::easy:
        return "Easy";
    case GameDifficulty::normal:
        return "Normal";
    case GameDifficulty::hard:
        return "Hard";
    case GameDifficulty::hell:
        return "Hell";
    }
    return "Normal";
}
} // namespace

void HomeController::Start() {
    SceneController::Start();
    SettingController::ApplySetting();
    StartCoroutine(StartupCor());
    // The configured default difficulty stands until the player picks one; a remote value that
    // arrives while the screen is up still moves it.
    engine::Ref<HomeController> self(this);
    auto followDefault = [self] {
        HomeController* home = self.Get();
        LevelController* level = LevelController::ins();
        if (home && level && !home->difficultyChosen_) home->ShowDifficulty(level->gameDifficultMode);
    };
    ShowDifficulty(difficulty);
    followDefault();
    if (RemoteConfig* config = RemoteConfig::ins.Get())
        configConnection_ = config->onRemoteConfigLoad.Connect(followDefault);
    StartCoroutine(AppOpenAdsManager::Instance().HomeStartUp([self] {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return self && scene && scene->name() == SceneNames::SCENE_HOME;
    }));
}

void HomeController::OnDestroy() {
    engine::SceneManager::CancelLoad(sceneLoadOperation);
    if (RemoteConfig* config = RemoteConfig::ins.Get())
        config->onRemoteConfigLoad.Disconnect(configConnection_);
}

void HomeController::ShowDifficulty(GameDifficulty value) {
    difficulty = value;
    if (txtDifficulty) txtDifficulty->SetText(std::string("Difficulty: ") + DifficultyName(value));
    for (std::size_t i = 0; i < btnDifficulty.size(); ++i)
        if (engine::ui::Button* b = btnDifficulty[i].Get())
            b->colors.normalColor = i == static_cast<std::size_t>(value) ? SELECTED_TINT : UNSELECTED_TINT;
}

void HomeController::SetDifficulty(GameDifficulty value) {
    difficultyChosen_ = true;
    ShowDifficulty(value);
}

void HomeController::PlaySong(const std::string& songId, GameMode mode) {
    LevelController* level = EnsureRunServices();
    const Song* song = level ? level->GetSong(songId) : nullptr;
    if (!song) {
        ENGINE_LOG_WARN("home: no song '{}' in the catalogue", songId);
        return;
    }
    // A story song plays as part of its week, as the week select would have it.
    if (mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp) level->currentWeek = song->week;
    StartCoroutine(StartSongCor(*song, mode, difficulty, false, true));
}

} // namespace game
