/*
 * Supplies the table of part factories for its scene, held in a function-local static so that
 * every call returns the same one. The controller factory does more than add a component: it also
 * builds a plain coloured backdrop and hands it over as defaultMapObject. No stage factory is
 * given, so that member keeps its default.
 */
#include "game/scenes/CharacterTestV2GameScene.h"

#include "engine/gfx/SpriteRenderer.h"
#include "game/modes/charactertest/CharacterTestGameUI.h"
#include "game/modes/charactertest/CharacterTestHealthBar.h"
#include "game/modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "game/scenes/SceneBuilding.h"
#include "game/songs/CharacterTestSimulatorMusicControllerV2.h"

namespace game {

namespace {
// Far behind everything the stage or the notes draw.
constexpr int BACKDROP_ORDER = -1000;

// Returns an empty root with the sprite on a child. The scale is set on the child alone, so
// anything else put under the root keeps its own size.
engine::GameObject* BuildBackdrop() {
    engine::GameObject* backdrop = engine::GameObject::Create("DefaultMapObject");
    engine::GameObject* art = engine::GameObject::Create("Backdrop", backdrop->transform());
    auto* renderer = art->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sprite = LoadSprite("sprites/ui/panel.png");
    renderer->color = {0.16f, 0.13f, 0.26f, 1.0f};
    renderer->sortingOrder = BACKDROP_ORDER;
    // One plain colour over more than the camera shows (38 x 38 units).
    art->transform()->SetLocalScale({6.0f, 8.0f, 1.0f});
    return backdrop;
}
} // namespace

const GameSceneKit& CharacterTestV2SceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            auto* controller = go.AddComponent<CharacterTestSimulatorGameControllerV2>();
            // Built each time the factory runs, so each controller gets its own backdrop although
            // the kit itself is shared.
            controller->defaultMapObject = BuildBackdrop();
            return controller;
        },
        .music = [](engine::GameObject& go) -> MusicController* {
            return go.AddComponent<CharacterTestSimulatorMusicControllerV2>();
        },
        .hud = [](engine::GameObject& go) -> GameUI* { return go.AddComponent<CharacterTestGameUI>(); },
        .healthBar = [](engine::GameObject& go) -> HealthBar* {
            return go.AddComponent<CharacterTestHealthBar>();
        },
    };
    return kit;
}

} // namespace game
