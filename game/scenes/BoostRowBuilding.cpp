/*
 * Lays out a row of five boost buttons under a given parent, driven by a small table of types and
 * captions. Each pass creates one button with its caption, an info text and a hidden "ON" mark,
 * and links these to a BoostItem that takes care of them from then on.
 */
#include "game/scenes/BoostRowBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/boosts/BoostItem.h"
#include "game/scenes/SceneBuilding.h"

#include <string>

namespace game {

namespace {
struct BoostLook {
    BoostType type;
    const char* caption;
};
// The table order is the order on screen, from left to right.
constexpr BoostLook BOOSTS[] = {
    {BoostType::Health, "Health"},  {BoostType::SpeedDown, "Slow"}, {BoostType::SpeedUp, "Fast"},
    {BoostType::GhostTap, "Ghost"}, {BoostType::LuckyStar, "Star"},
};
constexpr engine::Vec2 CELL{100, 74};
// Distance between cell centres: with cells 100 wide, 8 units stay free between neighbours.
constexpr float STEP = 108;
} // namespace

void BuildBoostRow(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset) {
    engine::GameObject* row = engine::GameObject::Create("BoostRow", parent);
    PlaceRect(row, anchor, {STEP * 5, CELL.y}, offset);
    // The centre of the first cell. Steps of 108 from -216 give -216, -108, 0, 108 and 216, so the
    // row is centred on its parent. The factors 5 and 2 assume five table entries and must change
    // along with the table.
    float x = -STEP * 2;
    for (const BoostLook& look : BOOSTS) {
        engine::GameObject* go =
            engine::GameObject::Create(std::string("Boost") + BoostItem::Name(look.type), row->transform());
        PlaceRect(go, {0.5f, 0.5f}, CELL, {x, 0});
        x += STEP;
        go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
        auto* item = go->AddComponent<BoostItem>();
        item->boostType = look.type;
        item->button = go->AddComponent<engine::ui::Button>();
        MakeLabel(go->transform(), "Caption", look.caption, {0.5f, 0.5f}, CELL, {0, 12}, 21);
        // Left empty for the item to fill. It sits below the caption, at -16 against 12, within
        // the same cell.
        item->txtInfo = MakeLabel(go->transform(), "Info", "", {0.5f, 0.5f}, CELL, {0, -16}, 20);
        engine::GameObject* mark = engine::GameObject::Create("InUse", go->transform());
        PlaceRect(mark, {1, 1}, {44, 24}, {-16, 2});
        auto* shade = mark->AddComponent<engine::ui::Image>();
        shade->sprite = LoadSprite("sprites/ui/button.png");
        shade->color = engine::Color(0.3f, 0.85f, 0.4f);
        // The mark overlaps the button's corner, so it lets presses through to the button.
        shade->raycastTarget = false;
        MakeLabel(mark->transform(), "On", "ON", {0.5f, 0.5f}, {44, 24}, {}, 17);
        mark->SetActive(false);
        item->gInUse = mark;
    }
}

} // namespace game
