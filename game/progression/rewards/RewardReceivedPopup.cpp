/*
 * Both forms use the same labels, so each one blanks or hides what the other may have left before
 * the popup is shown. Hide is the step that moves a series of rewards along, since it asks the
 * reward system for the next one.
 */
#include "game/progression/rewards/RewardReceivedPopup.h"

#include "engine/gfx/TextureCache.h"
#include "game/progression/rewards/RewardSystem.h"

namespace game {
namespace {
void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}
} // namespace

void RewardReceivedPopup::ShowRewardPopup(const std::string& icon, const std::string& amountText,
                                          const std::string& guide) {
    if (auto* c = container.Get()) c->SetActive(true);
    Write(numText, amountText);
    Write(guideText, guide);
    Write(rewardText, "");
    if (auto* image = rewardIcon.Get()) {
        // An empty name and a failed load end the same way: the sprite is cleared and the image
        // hidden, so the previous reward's icon does not linger.
        auto texture = icon.empty() ? nullptr : engine::gfx::TextureCache::Load(icon);
        image->sprite = texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
        image->gameObject()->SetActive(texture != nullptr);
    }
    gameObject()->SetActive(true);
}

void RewardReceivedPopup::ShowRewardPopup(const std::string& message) {
    if (auto* c = container.Get()) c->SetActive(false);
    Write(rewardText, message);
    Write(numText, "");
    Write(guideText, "");
    gameObject()->SetActive(true);
}

void RewardReceivedPopup::Hide() {
    // Hiding must come first: the call below may show this same popup again for the next reward.
    gameObject()->SetActive(false);
    if (RewardSystem* system = RewardSystem::ins.Get()) system->ShowRewardReceivedPopup();
}

bool RewardReceivedPopup::IsShown() const {
    return gameObject()->activeSelf();
}

} // namespace game
