/*
 * Builds the house-banner panels on a canvas, all switched off, and hands them to one
 * CloudAdsBannerController. Three come from the shared MakePanel, differing in panel type, place
 * and sizes; the full-screen one has its own builder with a dimmed backdrop and a close button.
 * Every panel gets a loader for its background, one for its icon, and a text that starts empty. A
 * tap runs the panel's OnClick through a Ref that is tested first. The key hint has to be on the
 * canvas before this runs, because the support notice copies its position once.
 */
#include "game/scenes/HouseBannerBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/ads/CloudAdsBannerController.h"
#include "game/scenes/SceneBuilding.h"

namespace game {
namespace {
engine::Ref<ImageLoader> Picture(engine::Transform* parent, const char* name, engine::Vec2 anchor,
                                 engine::Vec2 size, engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    // Leaves taps to the plate or card behind the picture, which carries the button.
    image->raycastTarget = false;
    image->preserveAspect = true;
    image->SetEnabled(false); // a plain white box until its picture arrives
    auto* loader = go->AddComponent<ImageLoader>();
    loader->rawImage = engine::Ref<engine::ui::Image>(image);
    return engine::Ref<ImageLoader>(loader);
}

// Anchored to the middle of the panel's right edge, so a negative x moves it inwards. The home
// strip uses -72 and -28: centres 44 apart with 40-wide buttons leave a gap of 4. No listener is
// added here; the caller stores the button on its panel.
engine::Ref<engine::ui::Button> PageButton(engine::Transform* parent, const char* caption,
                                           engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(caption, parent);
    PlaceRect(go, {1.0f, 0.5f}, {40, 56}, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeLabel(go->transform(), "Caption", caption, {0.5f, 0.5f}, {40, 56}, {0, 0}, 26);
    return engine::Ref<engine::ui::Button>(button);
}

// A panel with its background plate, icon and caption; tapping it opens the banner.
template <class Panel>
Panel* MakePanel(engine::Transform* canvas, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                 engine::Vec2 offset, engine::Vec2 captionSize, engine::Vec2 captionOffset, int fontSize) {
    engine::GameObject* go = engine::GameObject::Create(name, canvas);
    PlaceRect(go, anchor, size, offset);
    auto* plate = go->AddComponent<engine::ui::Image>();
    plate->sprite = LoadSprite("sprites/ui/panel.png");
    plate->type = engine::ui::ImageType::SLICED;
    plate->border = {20, 20, 20, 20};
    auto* panel = go->AddComponent<Panel>();
    // The listener outlives this function, so it holds a Ref and tests it at each tap instead of
    // keeping the raw pointer.
    engine::Ref<Panel> self(panel);
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    // Both pictures follow the panel's size with a margin of 8 on each side. For the 370 x 76 home
    // strip the background is 354 x 60 and the icon 60 x 60, placed 76 / 2 + 4 = 42 from the left
    // edge.
    panel->backgroundLoader =
        Picture(go->transform(), "Background", {0.5f, 0.5f}, size - engine::Vec2{16, 16}, {0, 0});
    panel->iconLoader =
        Picture(go->transform(), "Icon", {0.0f, 0.5f}, {size.y - 16, size.y - 16}, {size.y / 2 + 4, 0});
    panel->content = engine::Ref<engine::ui::Text>(
        MakeLabel(go->transform(), "Content", "", {0.5f, 0.5f}, captionSize, captionOffset, fontSize));
    go->SetActive(false);
    return panel;
}

// The full-screen promotion: a dimmed screen with one large card (background, icon, caption) and
// a close button; tapping the card opens the banner.
CloudAdsBannerItemController* MakeFullscreenPanel(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("FullscreenAdsBanner", canvas);
    auto* rect = engine::ui::RectTransform::Ensure(go);
    // Anchors in opposite corners with a zero size delta stretch the panel over the whole canvas,
    // whatever its size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* dim = go->AddComponent<engine::ui::Image>();
    dim->color = {0.0f, 0.0f, 0.0f, 0.75f}; // takes the touches meant for the screen below
    CloudAdsBannerItemController* panel = go->AddComponent<FullscreenAdsBannerItemController>();
    engine::Ref<CloudAdsBannerItemController> self(panel);

    const engine::Vec2 cardSize{540, 720};
    engine::GameObject* card = engine::GameObject::Create("Card", go->transform());
    PlaceRect(card, {0.5f, 0.5f}, cardSize, {0, 0});
    auto* plate = card->AddComponent<engine::ui::Image>();
    plate->sprite = LoadSprite("sprites/ui/panel.png");
    plate->type = engine::ui::ImageType::SLICED;
    plate->border = {20, 20, 20, 20};
    card->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    panel->backgroundLoader =
        Picture(card->transform(), "Background", {0.5f, 0.5f}, cardSize - engine::Vec2{24, 24}, {0, 0});
    // The icon sits 120 above the card's middle and the text 170 below it, so the two stay apart
    // in the 720-high card.
    panel->iconLoader = Picture(card->transform(), "Icon", {0.5f, 0.5f}, {260, 260}, {0, 120});
    panel->content = engine::Ref<engine::ui::Text>(
        MakeLabel(card->transform(), "Content", "", {0.5f, 0.5f}, {480, 200}, {0, -170}, 30));

    engine::GameObject* close = engine::GameObject::Create("CloseFullscreenAdsBanner", card->transform());
    PlaceRect(close, {1.0f, 1.0f}, {72, 72}, {-10, -10});
    close->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    MakeLabel(close->transform(), "Caption", "X", {0.5f, 0.5f}, {72, 72}, {0, 0}, 34);
    // The close button switches off the root, not just the card, so the dimming goes with it.
    // Nothing is destroyed, and the same panel can be shown again.
    engine::Ref<engine::GameObject> root(go);
    close->AddComponent<engine::ui::Button>()->onClick.AddListener([root] {
        if (engine::GameObject* g = root.Get()) g->SetActive(false);
    });
    go->SetActive(false);
    return panel;
}

// Where the key hint stands under the song list, or just above the bottom rows without one.
engine::Vec2 SupportPanelOffset(engine::Transform* canvas) {
    // Takes the first direct child named "Keys" that has a RectTransform; deeper objects are not
    // searched. The position is used with a top-centre anchor, so the hint has to be anchored
    // there too for both to share one place.
    for (engine::Transform* child : canvas->children())
        if (child->gameObject()->name == "Keys")
            if (auto* rect = child->gameObject()->GetComponent<engine::ui::RectTransform>())
                return rect->anchoredPosition();
    return {0, -820};
}
} // namespace

void BuildHouseBanners(engine::Transform* canvas) {
    // The controller gets an object of its own, which stays active. The panels are its siblings
    // under the canvas, so hiding them does not switch the controller off.
    engine::GameObject* go = engine::GameObject::Create("CloudAdsBanners", canvas);
    auto* controller = go->AddComponent<CloudAdsBannerController>();

    auto* home = MakePanel<HomeAdsBannerItemController>(canvas, "HomeAdsBanner", {0.0f, 1.0f}, {370, 76},
                                                        {200, -46}, {196, 68}, {-14, 0}, 17);
    home->btnPrev = PageButton(home->gameObject()->transform(), "<", {-72, 0});
    home->btnNext = PageButton(home->gameObject()->transform(), ">", {-28, 0});
    controller->homeAdsBanner = engine::Ref<CloudAdsBannerItemController>(home);

    auto* update = MakePanel<ForceUpdateCloudBannerItemController>(
        canvas, "ForceUpdateBanner", {0.5f, 1.0f}, {600, 120}, {0, -148}, {440, 108}, {58, 0}, 26);
    controller->forceUpdateBanner = engine::Ref<CloudAdsBannerItemController>(update);

    auto* support =
        MakePanel<SupportAdsBannerItemController>(canvas, "SupportAdsBanner", {0.5f, 1.0f}, {600, 64},
                                                  SupportPanelOffset(canvas), {500, 56}, {30, 0}, 20);
    controller->supportAdsBanner = engine::Ref<CloudAdsBannerItemController>(support);

    // Last, so that it covers the whole screen while it is up.
    controller->fullScreenAdsBanner = engine::Ref<CloudAdsBannerItemController>(MakeFullscreenPanel(canvas));
}

} // namespace game
