#include "game/screens/HomeController.h"

#include "engine/debug/Log.h"
#include "game/screens/RunServices.h"
#include "game/songs/GameMode.h"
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
    SetDifficulty(difficulty);
}

void HomeController::SetDifficulty(GameDifficulty value) {
    difficulty = value;
    if (txtDifficulty) txtDifficulty->SetText(std::string("Difficulty: ") + DifficultyName(value));
    for (std::size_t i = 0; i < btnDifficulty.size(); ++i)
        if (engine::ui::Button* b = btnDifficulty[i].Get())
            b->colors.normalColor = i == static_cast<std::size_t>(value) ? SELECTED_TINT : UNSELECTED_TINT;
}

void HomeController::PlaySong(const std::string& songId) {
    LevelController* level = EnsureRunServices();
    const Song* song = level ? level->GetSong(songId) : nullptr;
    if (!song) {
        ENGINE_LOG_WARN("home: no song '{}' in the catalogue", songId);
        return;
    }
    StartCoroutine(StartSongCor(*song, GameMode::FreePlay, difficulty, false, true));
}

} // namespace game
