#pragma once

namespace engine {
class Transform;
}

namespace game {
/// Registers the "Leaderboard" scene.
void RegisterLeaderboardScene();
/// Adds to a result canvas the leaderboard button (shown with the API switch on) and the post of
/// the game's score.
void AddResultLeaderboard(engine::Transform* canvas);
} // namespace game
