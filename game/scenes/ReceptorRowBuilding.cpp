/*
 * Builds a four-lane receptor row and the controller that holds its sprites. The lane position
 * function centres the lanes around zero, and the builder uses it to place one receptor per lane.
 * Lane index, name table and the controller's lists all follow the same left, down, up, right
 * order.
 */
#include "game/scenes/ReceptorRowBuilding.h"

#include "engine/gfx/SpriteRenderer.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/TapAreaController.h"
#include "game/scenes/SceneBuilding.h"

#include <array>

namespace game {

namespace {
constexpr std::array<const char*, 4> LANE_NAMES = {"left", "down", "up", "right"};
constexpr float LANE_SPACING = 1.6f;
constexpr int RECEPTOR_ORDER = 10;
} // namespace

float ReceptorLaneX(int lane) {
    // Subtracting 1.5 centres four lanes on zero: lanes 0 to 3 land at -2.4, -0.8, 0.8 and 2.4.
    return (static_cast<float>(lane) - 1.5f) * LANE_SPACING;
}

engine::GameObject* BuildReceptorRow(TapAreaController*& controller, const std::string& name,
                                     float laneOffset, const std::string& art, engine::Transform* parent) {
    engine::GameObject* row = engine::GameObject::Create(name, parent);
    row->transform()->SetLocalPosition({0, GameConfig::LINE_POSITION_Y, 0});
    controller = row->AddComponent<TapAreaController>();
    // An `art` of "neon" gives "sprites/notes/neon/", so the first idle picture is
    // "sprites/notes/neon/receptor_left_idle.png".
    const std::string folder = art.empty() ? "sprites/notes/" : "sprites/notes/" + art + "/";
    for (int lane = 0; lane < 4; ++lane) {
        const char* laneName = LANE_NAMES[static_cast<std::size_t>(lane)];
        engine::GameObject* receptor =
            engine::GameObject::Create(std::string("Receptor_") + laneName, row->transform());
        receptor->transform()->SetLocalPosition({ReceptorLaneX(lane) + laneOffset, 0, 0});
        const std::string base = folder + "receptor_" + laneName;
        auto* sprite = receptor->AddComponent<engine::gfx::SpriteRenderer>();
        sprite->sprite = LoadSprite(base + "_idle.png");
        sprite->sortingOrder = RECEPTOR_ORDER;
        // One entry goes into each of the four lists per pass, so the same index means the same
        // lane in all of them.
        controller->sNotesLayer1.emplace_back(sprite);
        controller->idleSprites.push_back(LoadSprite(base + "_idle.png"));
        controller->pressSprites.push_back(LoadSprite(base + "_press.png"));
        controller->confirmSprites.push_back(LoadSprite(base + "_confirm.png"));
    }
    return row;
}

} // namespace game
