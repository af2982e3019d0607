#pragma once
// The duel's song list "LevelSelectTwoRallek": the free-play list with the duel's cards, and the
// detail panel where the two players choose their characters before the duel.

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

/// The duel's song list with its detail panel under `canvas`, named `name` (a scene's content, or
/// the mode-select sub-screen of that name).
engine::GameObject* BuildDuelSongList(engine::Transform* canvas, const char* name);

/// Registers the scene under the duel's level-select name (when it is not the mode-select scene).
void RegisterDuelListScene();

} // namespace game
