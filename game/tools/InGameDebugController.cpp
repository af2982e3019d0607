/*
 * Hands button presses on to the running game controller, which is looked up afresh through
 * GameController::THIS at each press, so the panel keeps no pointer to it and a press without a
 * controller does nothing. Most handlers forward a single call; the others first check the typed
 * index or that a song is playing, or refresh the health bar afterwards.
 */
#include "game/tools/InGameDebugController.h"

#include "engine/ui/InputField.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HealthBar.h"

#include <charconv>

namespace game {
namespace {
GameController* Running() {
    return GameController::THIS.Get();
}
} // namespace

void InGameDebugController::DebugNextGame() {
    GameController* game = Running();
    const engine::ui::InputField* field = inputFieldNextGameIndex.Get();
    if (!game || !field) return;
    const std::string& text = field->text();
    int index = 0;
    // The number must fill the whole text: "12" gives 12, while "12a" stops at the "a", before the
    // end, and is dropped. An empty text or a value too large for int sets ec and is dropped too.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (ec != std::errc() || end != text.data() + text.size()) return;
    game->DebugNextGame(index);
}

void InGameDebugController::DebugShootingGame() {
    if (GameController* game = Running()) game->DebugShootingGame();
}

void InGameDebugController::DebugSwapCharacter() {
    GameController* game = Running();
    if (!game) return;
    game->DebugSwapCharacter();
    // Comes after the swap so that the bar is drawn from the swapped state; a game without a bar
    // still swaps.
    if (HealthBar* bar = game->healthBar.Get()) bar->UpdateBar(true);
}

void InGameDebugController::DebugNoteUpGame() {
    if (GameController* game = Running()) game->DebugNoteUpGame();
}

void InGameDebugController::DebugChangeCharacter() {
    if (GameController* game = Running()) game->DebugChangeCharacter();
}

void InGameDebugController::DebugEndGame() {
    if (GameController* game = Running()) game->EndSong();
}

void InGameDebugController::DebugLandscapeGame() {
    if (GameController* game = Running()) game->DebugLandscapeGame();
}

void InGameDebugController::DebugFreePlayGame() {
    if (GameController* game = Running()) game->DebugFreePlayGame();
}

void InGameDebugController::DebugSkipTime(int seconds) {
    if (GameController* game = Running()) game->DebugSkipTime(static_cast<float>(seconds));
}

void InGameDebugController::DebugGameOver() {
    if (GameController* game = Running()) game->DebugGameOver();
}

void InGameDebugController::DebugTwoRallekGame() {
    if (GameController* game = Running()) game->DebugTwoRallekGame();
}

void InGameDebugController::DebugLoseGame() {
    GameController* game = Running();
    if (game && game->isPlaying()) game->PreGameOver();
}

} // namespace game
