/*
 * Lays a banner-sized strip along the screen bottom and then reports which shown buttons and
 * scroll views reach down into it. The rectangle returned by the first step is the input of the
 * second, so the strip is added before the controls are checked. The strip's canvas name links the
 * two, as it keeps the strip's own objects out of the result.
 */
#include "support/BannerStrip.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace testsupport {

namespace {
constexpr const char* STRIP_CANVAS = "BannerLike";

bool UnderStripCanvasOrScroll(engine::GameObject* go, bool skipScrolls) {
    // The walk starts at the parent, so a scroll view is not counted as lying inside itself.
    for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        if (t->gameObject()->name == STRIP_CANVAS) return true;
        if (skipScrolls && t->gameObject()->GetComponent<engine::ui::ScrollView>()) return true;
    }
    return false;
}
} // namespace

engine::Rect AddBannerLikeStrip() {
    using engine::services::PlaceholderAdsSdk;
    engine::GameObject* overlay = engine::GameObject::Create(STRIP_CANVAS);
    overlay->AddComponent<engine::ui::Canvas>();
    overlay->AddComponent<engine::ui::CanvasScaler>();
    engine::GameObject* strip = engine::GameObject::Create("Strip", overlay->transform());
    auto* rect = strip->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetSizeDelta({0, static_cast<float>(PlaceholderAdsSdk::BANNER_HEIGHT)});
    rect->SetAnchoredPosition({0, PlaceholderAdsSdk::BANNER_HEIGHT * 0.5f});
    engine::Engine::Instance().Step();
    return rect->GetScreenRect();
}

std::vector<std::string> ControlsUnderStrip(const engine::Rect& strip) {
    // Half a unit of slack absorbs rounding: for a strip at y 0 and height 100, a control starting
    // at 99.7 passes and one at 99 is reported.
    const float top = strip.y + strip.height - 0.5f;
    std::vector<std::string> under;
    auto check = [&](engine::GameObject* go, engine::ui::RectTransform* rect, bool skipScrolls) {
        if (!go->activeInHierarchy() || UnderStripCanvasOrScroll(go, skipScrolls)) return;
        if (rect && rect->GetScreenRect().y < top) under.push_back(go->name);
    };
    for (engine::ui::Button* button : engine::FindObjectsOfType<engine::ui::Button>())
        check(button->gameObject(), button->gameObject()->GetComponent<engine::ui::RectTransform>(), true);
    // Passing false keeps nested scroll views in the check.
    for (engine::ui::ScrollView* scroll : engine::FindObjectsOfType<engine::ui::ScrollView>())
        check(scroll->gameObject(), scroll->viewRect(), false);
    return under;
}

} // namespace testsupport
