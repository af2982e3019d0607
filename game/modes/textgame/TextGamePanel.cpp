// The text mini game's panel, built in code for a stage that wires none: a strip across the upper
// part of the screen, over the stage and under the HUD's canvas (so that the pause panel covers
// it): the seconds left, the row of slots and the row of tiles.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/textgame/TextGameController.h"
#include "game/presentation/widgets/ScreenCanvas.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
// A 62 wide slot or tile plus a gap of 8, the same gap CentreRows leaves between neighbours.
constexpr float SLOT_PITCH = 70.0f;
constexpr engine::Vec2 SLOT_SIZE{62, 74};
constexpr engine::Vec2 TILE_SIZE{62, 62};

engine::ui::RectTransform* Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 offset) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    // With both anchors on one point the size delta is the full size, not a difference from the
    // parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::gfx::Sprite Picture(const char* path) {
    auto texture = engine::gfx::TextureCache::Load(path);
    // A picture that does not load gives an empty sprite, and the building goes on.
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

engine::ui::Text* Label(engine::GameObject* parent, const char* name, engine::Vec2 size, engine::Vec2 offset,
                        int fontSize) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    Place(go, {0.5f, 0.5f}, size, offset);
    auto* text = go->AddComponent<engine::ui::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    // Lets a tap on the letter pass through to the tile's button behind it.
    text->raycastTarget = false;
    return text;
}

// The x of place i of n centred places.
float RowX(int i, int n) {
    // Four places lie at -105, -35, 35 and 105.
    return (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * SLOT_PITCH;
}
} // namespace

// Fills the controller's panel, countdown, slot and tile references. The panel itself is left
// active, and Start hides it after this returns.
engine::GameObject* BuildTextGamePanel(TextGameController& controller) {
    engine::GameObject* canvasObject = engine::GameObject::Create("TextGameCanvas");
    canvasObject->AddComponent<engine::ui::Canvas>()->sortingOrder = -1;
    AddScreenCanvasScaler(canvasObject);

    engine::GameObject* panel = engine::GameObject::Create("TextGamePanel", canvasObject->transform());
    // Counts are held to 1 to 9: 0 builds one slot, 12 builds nine. Play cuts its texts to what
    // was built.
    const int slots = std::max(1, std::min(controller.slotCount, 9));
    const int tiles = std::max(1, std::min(controller.tileCount, 9));
    // The longer row sets the width: 8 places need 560 plus a margin of 30, so 590.
    Place(panel, {0.5f, 1.0f}, {SLOT_PITCH * static_cast<float>(std::max(slots, tiles)) + 30, 240},
          {0, -330});
    auto* back = panel->AddComponent<engine::ui::Image>();
    back->sprite = Picture("sprites/ui/panel.png");
    back->type = engine::ui::ImageType::SLICED;
    back->border = {40, 40, 40, 40};
    back->color = {0.1f, 0.08f, 0.2f, 0.6f};
    controller.panel = engine::Ref<engine::GameObject>(panel);

    // The three rows fit the height of 240 without touching: the time spans 58 to 102 about the
    // panel's centre, the slots -19 to 55 and the tiles -95 to -33.
    engine::ui::Text* seconds = Label(panel, "TextGameTime", {200, 44}, {0, 80}, 34);
    seconds->color = {1.0f, 0.85f, 0.3f, 1.0f};
    auto* countdown = seconds->gameObject()->AddComponent<TimeCountDown>();
    countdown->text = engine::Ref<engine::ui::Text>(seconds);
    controller.timeCountDown = engine::Ref<TimeCountDown>(countdown);

    for (int i = 0; i < slots; ++i) {
        engine::GameObject* slot =
            engine::GameObject::Create("TextSlot" + std::to_string(i), panel->transform());
        // The x is only a starting place, as CentreRows moves the row for each text; the y stays.
        Place(slot, {0.5f, 0.5f}, SLOT_SIZE, {RowX(i, slots), 18});
        auto* image = slot->AddComponent<engine::ui::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        auto* frames = slot->AddComponent<ImageAnimate>();
        frames->timeChange = 0.25f;
        // The placeholder hides the letter until it is found.
        engine::GameObject* hidden = engine::GameObject::Create("Placeholder", slot->transform());
        // Stretched over the whole slot, so the cover follows when Play changes the slot's width.
        // It has to stay the slot's first child, because Play and OnTapLetter show and hide child
        // 0.
        auto* rect = engine::ui::RectTransform::Ensure(hidden);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* cover = hidden->AddComponent<engine::ui::Image>();
        cover->sprite = Picture("sprites/ui/panel.png");
        cover->type = engine::ui::ImageType::SLICED;
        cover->border = {20, 20, 20, 20};
        cover->color = {0.35f, 0.3f, 0.55f, 1.0f};
        cover->raycastTarget = false;
        Label(hidden, "Mark", SLOT_SIZE, {0, 0}, 36)->SetText("?");
        slot->SetActive(false);
        // The list order is the text order: entry i shows letter i.
        controller.missingTextList.emplace_back(frames);
    }
    for (int j = 0; j < tiles; ++j) {
        engine::GameObject* tile = engine::GameObject::Create("TextTile", panel->transform());
        Place(tile, {0.5f, 0.5f}, TILE_SIZE, {RowX(j, tiles), -64});
        tile->AddComponent<engine::ui::Image>()->sprite = Picture("sprites/ui/button.png");
        auto* button = tile->AddComponent<engine::ui::Button>();
        // Left blank here; Play writes the letter, and OnTapLetter reads it back as the tile's
        // answer.
        Label(tile, "Letter", TILE_SIZE, {0, 0}, 38);
        // The listener holds Refs to the controller and the button, so a click does nothing once
        // either is gone.
        engine::Ref<TextGameController> owner(&controller);
        engine::Ref<engine::ui::Button> self(button);
        button->onClick.AddListener([owner, self] {
            if (owner && self) owner->OnTapLetter(*self.Get());
        });
        tile->SetActive(false);
        controller.textList.emplace_back(button);
    }
    // The canvas has no parent and would not go with the stage's objects; the controller keeps it
    // and destroys it in OnDestroy.
    return canvasObject;
}

} // namespace game
