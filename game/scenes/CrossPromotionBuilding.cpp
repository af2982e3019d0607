/*
 * Builds two kinds of promotion slot, a full-screen card and a strip, on a common base. Slot makes
 * a canvas-wide holder with a BannerAds component and an inactive child; the public functions then
 * lay out that child and give its pictures and caption to the component. Clicks on the card or
 * strip go to BannerAds::OnClick. The content is left open here: pictures start disabled and
 * captions empty.
 */
#include "game/scenes/CrossPromotionBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/flow/BannerAds.h"
#include "game/scenes/SceneBuilding.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
engine::ui::Image* Picture(engine::Transform* parent, const char* name, engine::Vec2 size,
                           engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.5f}, size, offset);
    auto* picture = go->AddComponent<engine::ui::Image>();
    // A touch on the picture must fall through to the card or strip beneath it, which carries the
    // button.
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    picture->SetEnabled(false); // a plain white box until its picture arrives
    return picture;
}

// The sliced sprite keeps its borders of 20 unstretched while the middle grows, so one panel
// picture serves both the 540 x 720 card and the 600 x 96 strip.
engine::ui::Image* Plate(engine::GameObject* go) {
    auto* plate = go->AddComponent<engine::ui::Image>();
    plate->sprite = LoadSprite("sprites/ui/panel.png");
    plate->type = engine::ui::ImageType::SLICED;
    plate->border = {20, 20, 20, 20};
    return plate;
}

// The slot's holder stays active (it fetches and fills); what it shows is its hidden child.
BannerAds* Slot(engine::Transform* canvas, const std::string& id, engine::GameObject*& shown) {
    engine::GameObject* holder = engine::GameObject::Create("CrossPromotion-" + id, canvas);
    auto* rect = engine::ui::RectTransform::Ensure(holder);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* slot = holder->AddComponent<BannerAds>();
    slot->id = id;
    // shown is an output: whatever the caller passed in is replaced by this new child, which the
    // component also keeps as gShow. Callers must place it themselves.
    shown = engine::GameObject::Create("Show", holder->transform());
    shown->SetActive(false);
    slot->gShow = shown;
    return slot;
}

void Clickable(engine::GameObject* go, BannerAds* slot) {
    engine::Ref<BannerAds> self(slot);
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}
} // namespace

void BuildFullscreenPromotion(engine::Transform* canvas) {
    engine::GameObject* shown = nullptr;
    BannerAds* slot = Slot(canvas, BannerAds::HOME_FULLSCREEN, shown);
    auto* rect = engine::ui::RectTransform::Ensure(shown);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    shown->AddComponent<engine::ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.75f}; // holds the screen's touches

    const engine::Vec2 cardSize{540, 720};
    engine::GameObject* card = engine::GameObject::Create("PromotionCard", shown->transform());
    PlaceRect(card, {0.5f, 0.5f}, cardSize, {0, 0});
    Plate(card);
    Clickable(card, slot);
    // The background is 516 x 696, centred on the 540 x 720 card, which leaves a rim of 12 of the
    // plate visible on each side.
    slot->imageBg = Picture(card->transform(), "Background", cardSize - engine::Vec2{24, 24}, {0, 0});
    slot->image = Picture(card->transform(), "Icon", {260, 260}, {0, 120});
    slot->text = MakeLabel(card->transform(), "Caption", "", {0.5f, 0.5f}, {480, 200}, {0, -170}, 30);

    engine::GameObject* close = engine::GameObject::Create("ClosePromotion", card->transform());
    PlaceRect(close, {1.0f, 1.0f}, {72, 72}, {-10, -10});
    close->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    MakeLabel(close->transform(), "Caption", "X", {0.5f, 0.5f}, {72, 72}, {0, 0}, 34);
    engine::Ref<BannerAds> self(slot);
    engine::Ref<engine::GameObject> screen(shown);
    // The two handles are tested separately, so the dimmed screen and its hold on touches go away
    // even if the slot no longer exists. The screen is hidden first, then the slot is told.
    close->AddComponent<engine::ui::Button>()->onClick.AddListener([self, screen] {
        if (engine::GameObject* s = screen.Get()) s->SetActive(false);
        if (self) self->Close();
    });
}

BannerAds* BuildPromotionStrip(engine::Transform* canvas, const std::string& id, float offsetY) {
    engine::GameObject* shown = nullptr;
    BannerAds* slot = Slot(canvas, id, shown);
    const engine::Vec2 size{600, 96};
    // offsetY goes unchanged into the offset from the top-centre anchor, where down is negative,
    // so a strip below the edge needs a negative value such as -60.
    PlaceRect(shown, {0.5f, 1.0f}, size, {0, offsetY});
    Plate(shown);
    Clickable(shown, slot);
    slot->imageBg = Picture(shown->transform(), "Background", size - engine::Vec2{16, 16}, {0, 0});
    slot->image = Picture(shown->transform(), "Icon", {80, 80}, {-250, 0});
    slot->text = MakeLabel(shown->transform(), "Caption", "", {0.5f, 0.5f}, {480, 84}, {40, 0}, 22);
    return slot;
}

} // namespace game
