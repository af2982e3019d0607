/*
 * Builds a skill bar as a small tree: a root with the controller, a one-line grid that serves as
 * its container, and an inactive branch holding one button as the item prefab. The grid is left
 * empty here; the returned controller has been given the container and the prefab to fill it from.
 * Sizes and gaps are fractions of the cell size, so one number scales the whole bar.
 */
#include "game/scenes/SkillBarBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/skills/SkillContainerController.h"
#include "game/scenes/SceneBuilding.h"

namespace game {

namespace {
// Makes one square button and hands its parts to the item controller. Icon, shade and texts are
// added in that order, so the shade comes after the icon and the texts after the shade.
SkillItemController* BuildSkillButton(engine::Transform* parent, float cell) {
    engine::GameObject* go = engine::GameObject::Create("SkillItem", parent);
    PlaceRect(go, {0.5f, 0.5f}, {cell, cell});
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* item = go->AddComponent<SkillItemController>();
    item->button = go->AddComponent<engine::ui::Button>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", go->transform());
    PlaceRect(icon, {0.5f, 0.5f}, {cell * 0.62f, cell * 0.62f});
    auto* iconImage = icon->AddComponent<engine::ui::Image>();
    iconImage->raycastTarget = false;
    iconImage->preserveAspect = true;
    item->icon = iconImage;
    // The refill shade covers the button and shrinks from the top as the skill refills.
    engine::GameObject* refill = engine::GameObject::Create("Refill", go->transform());
    PlaceRect(refill, {0.5f, 0.5f}, {cell, cell});
    auto* shade = refill->AddComponent<engine::ui::Image>();
    shade->sprite = LoadSprite("sprites/ui/button.png");
    shade->color = engine::Color(0.05f, 0.05f, 0.1f, 0.7f);
    shade->type = engine::ui::ImageType::FILLED;
    shade->fillMethod = engine::ui::FillMethod::VERTICAL;
    // Starts at zero, so a new button shows no shade.
    shade->fillAmount = 0.0f;
    // The shade is as large as the button and lies over it, so it must not catch the presses meant
    // for the button.
    shade->raycastTarget = false;
    item->imgRefill = shade;
    // The cast drops the fraction: a cell of 90 gives 38.7 and so a font size of 38.
    item->countDown = MakeLabel(go->transform(), "CountDown", "", {0.5f, 0.5f}, {cell, cell}, {},
                                static_cast<int>(cell * 0.43f));
    item->extraInfo = MakeLabel(go->transform(), "ExtraInfo", "", {0.5f, 0.0f}, {cell, cell * 0.3f},
                                {0, cell * 0.12f}, static_cast<int>(cell * 0.3f));
    return item;
}
} // namespace

SkillContainerController* BuildSkillBar(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset,
                                        float cell, bool vertical) {
    // The bar is sized for four buttons whatever number is shown. A cell of 100 gives gaps of 15
    // and a length of 4 * 100 + 3 * 15 = 445.
    const int most = 4;
    const float gap = cell * 0.15f;
    const float length = most * cell + (most - 1) * gap;
    engine::GameObject* root = engine::GameObject::Create("SkillBar", parent);
    PlaceRect(root, anchor, vertical ? engine::Vec2{cell, length} : engine::Vec2{length, cell}, offset);
    auto* bar = root->AddComponent<SkillContainerController>();
    engine::GameObject* holder = engine::GameObject::Create("Items", root->transform());
    auto* rect =
        PlaceRect(holder, {0.5f, 0.5f}, vertical ? engine::Vec2{cell, length} : engine::Vec2{length, cell});
    (void)rect;
    auto* grid = holder->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {gap, gap};
    grid->constraint = vertical ? engine::ui::GridConstraint::FIXED_COLUMN_COUNT
                                : engine::ui::GridConstraint::FIXED_ROW_COUNT;
    // One column stacks the buttons and one row lines them up, so this count must stay 1 to match
    // the root's size.
    grid->constraintCount = 1;
    bar->container = holder;
    engine::GameObject* templates = engine::GameObject::Create("Template", root->transform());
    // The parent is switched off, not the button, so the prefab stays hidden while its own active
    // flag remains set.
    templates->SetActive(false);
    bar->itemPrefab = BuildSkillButton(templates->transform(), cell);
    return bar;
}

} // namespace game
