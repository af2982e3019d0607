#pragma once
// The panel that pops up over a scene with the achievements the last activity collected: one row
// per achievement (title, content, pictures) that shrinks away after a few seconds; the panel
// stays until its close button hides it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/achievements/BaseAchievement.h"

#include <vector>

namespace game {

/// One notification row.
class AchievementNotificationItemController : public engine::Component {
public:
    ENGINE_COMPONENT(AchievementNotificationItemController)

    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtContent;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> secondaryIcon;

    /// Seconds a row stays before it shrinks, and how long it shrinks.
    static constexpr float SHRINK_DELAY = 6.0f;
    static constexpr float SHRINK_DURATION = 0.5f;

    /// Shows the achievement, then shrinks the row to nothing after SHRINK_DELAY.
    void Show(const IAchievement& achievement);
};

/// The notification panel.
class AchievementNotificationController : public engine::Component {
public:
    ENGINE_COMPONENT(AchievementNotificationController)

    /// Parent of the rows.
    engine::Ref<engine::GameObject> collectedAchievementContainer;
    /// Row template (kept inactive in the scene).
    engine::Ref<AchievementNotificationItemController> collectedAchievementPrefab;

    /// Replaces the rows by the achievements and shows the panel; an empty list changes nothing.
    void Show(const std::vector<AchievementPtr>& achievements);
    /// Hides the panel (its close button).
    void Hide();
    /// Makes a row for the achievement under the container.
    void BindToUI(const IAchievement& achievement);
};

/// Shows a packaged picture in the image; a missing picture leaves it empty.
void ShowPicture(engine::ui::Image* image, const std::string& path);
/// The secondary picture: the song's or week's character, which the catalogue names by its icon
/// name (the health bar's picture), or a file path.
void ShowSecondaryPicture(engine::ui::Image* image, const std::string& iconName);

} // namespace game
