#pragma once
// The achievement screens built in code: the notification panel that any scene can carry, and the
// "Achievements" scene with the list.

namespace engine {
class Transform;
}

namespace game {

class AchievementNotificationController;

/// The scene name of the achievement list.
inline constexpr const char* SCENE_ACHIEVEMENTS = "Achievements";

/// Builds the notification panel (hidden) under a canvas and answers its controller.
AchievementNotificationController* BuildAchievementNotificationPanel(engine::Transform* canvas);
/// Registers the "Achievements" scene.
void RegisterAchievementsScene();

} // namespace game
