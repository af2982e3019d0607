/*
 * Fills the pop-up panel with a row per collected achievement and provides the picture helpers
 * that the achievement list uses as well. Show clears the previous rows, binds new ones and then
 * activates the panel. Each row starts its own delayed shrink, while the panel stays active until
 * Hide is called.
 */
#include "game/progression/achievements/AchievementNotificationController.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/text/TextUtil.h"

namespace game {

void ShowPicture(engine::ui::Image* image, const std::string& path) {
    // A name without a dot is not loaded and is handled like a missing picture: the sprite is
    // cleared and the image made transparent. Alpha is set both ways because an image may be
    // reused after having been hidden.
    if (!image) return;
    // Song and week pictures are named by sprite name in the catalogue; only file paths load here.
    const bool isFile = path.find('.') != std::string::npos;
    auto texture = isFile ? engine::gfx::TextureCache::Load(path) : nullptr;
    image->sprite = texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
    // Without a picture the image would draw as a flat rectangle.
    image->color.a = texture ? 1.0f : 0.0f;
}

// A bare name is expanded, so "abc" becomes "sprites/healthbar/abc.png"; a name with a dot is used
// as it is. An empty name stays empty, which hides the image instead of asking for a file called
// ".png".
void ShowSecondaryPicture(engine::ui::Image* image, const std::string& iconName) {
    const bool isFile = iconName.find('.') != std::string::npos;
    ShowPicture(image, isFile || iconName.empty() ? iconName : "sprites/healthbar/" + iconName + ".png");
}

void AchievementNotificationItemController::Show(const IAchievement& achievement) {
    if (auto* t = txtTitle.Get()) t->SetText(achievement.Title());
    if (auto* t = txtContent.Get()) t->SetText(achievement.Content());
    ShowPicture(icon.Get(), achievement.Icon());
    if (auto* image = secondaryIcon.Get()) {
        const bool avatar = achievement.UseAvatarAchievementFilter();
        image->gameObject()->SetActive(avatar);
        if (avatar) ShowSecondaryPicture(image, achievement.SecondaryIcon());
    }
    // The row reaches zero scale 6.5 seconds after being shown. It is scaled, not destroyed, so
    // its object remains until the next non-empty Show clears the container.
    engine::tween::Scale(transform(), 0.0f, SHRINK_DURATION).SetDelay(SHRINK_DELAY);
}

void AchievementNotificationController::Show(const std::vector<AchievementPtr>& achievements) {
    // Returning before the clearing step keeps rows from an earlier activity on screen when a
    // later one collects nothing.
    if (achievements.empty()) return;
    if (auto* container = collectedAchievementContainer.Get())
        TextUtil::DestroyChildrenWithComponent<AchievementNotificationItemController>(container);
    for (const AchievementPtr& a : achievements)
        if (a) BindToUI(*a);
    gameObject()->SetActive(true);
    for (const AchievementPtr& a : achievements)
        if (a) ENGINE_LOG_INFO("achievement notification: {}", a->Id());
}

void AchievementNotificationController::Hide() {
    gameObject()->SetActive(false);
}

void AchievementNotificationController::BindToUI(const IAchievement& achievement) {
    auto* prefab = collectedAchievementPrefab.Get();
    auto* container = collectedAchievementContainer.Get();
    if (!prefab || !container) return;
    auto* row = engine::Instantiate(prefab, container->transform());
    // The template is inactive, so its copy must be switched on to be seen.
    row->gameObject()->SetActive(true);
    row->Show(achievement);
    TextUtil::AttachWithUnitScale(row->transform(), container->transform());
}

} // namespace game
