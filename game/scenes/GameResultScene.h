#pragma once

namespace engine {
class GameObject;
}

namespace game {
/// Registers the result scenes ("GameResult", and "ChallengeGameResult" for challenge games).
void RegisterGameResultScene();
/// Builds the result screen's canvas into the scene being loaded and answers it.
engine::GameObject* BuildGameResultCanvas();
} // namespace game
