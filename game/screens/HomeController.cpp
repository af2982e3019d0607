#include "game/screens/HomeController.h"

#include "engine/debug/Log.h"
#include "game/screens/RunServices.h"
#include "game/songs/GameMode.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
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
