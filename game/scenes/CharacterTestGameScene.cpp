/*
 * Supplies one table of factory functions. Each adds a part to the game object it is handed,
 * except the stage factory, which instantiates a template and hangs it under a root. The table is
 * a function-local static, so it is built on the first call and every caller gets a reference to
 * the same one.
 */
#include "game/scenes/CharacterTestGameScene.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "game/modes/charactertest/CharacterTestGameUI.h"
#include "game/modes/charactertest/CharacterTestHealthBar.h"
#include "game/modes/charactertest/CharacterTestSimulatorGameController.h"
#include "game/songs/CharacterSimulatorMusicController.h"
#include "game/songs/MapData.h"

namespace game {

const GameSceneKit& CharacterTestSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<CharacterTestSimulatorGameController>();
        },
        .music = [](engine::GameObject& go) -> MusicController* {
            return go.AddComponent<CharacterSimulatorMusicController>();
        },
        .hud = [](engine::GameObject& go) -> GameUI* { return go.AddComponent<CharacterTestGameUI>(); },
        .healthBar = [](engine::GameObject& go) -> HealthBar* {
            return go.AddComponent<CharacterTestHealthBar>();
        },
        .stage = [](engine::Transform* root) -> MapData* {
            auto templ = MapData::LoadTemplate(CHARACTER_TEST_STAGE);
            engine::GameObject* stage = templ ? templ->Instantiate() : nullptr;
            MapData* map = stage ? stage->GetComponent<MapData>() : nullptr;
            // Three failures end here: no template, no instance, or an instance without a MapData.
            // Only the last leaves an object behind, so that one is destroyed before null is
            // returned.
            if (!map) {
                ENGINE_LOG_ERROR("character test: the stage '{}' cannot be built", CHARACTER_TEST_STAGE);
                if (stage) engine::Destroy(stage);
                return nullptr;
            }
            stage->transform()->SetParent(root, false);
            return map;
        },
    };
    return kit;
}

} // namespace game
