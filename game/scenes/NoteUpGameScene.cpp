/*
 * Supplies the two scene kits for notes that travel upward. Both kits share one layout step and
 * differ only in the controller component they add to the game object they are handed. The layout
 * step works on references already held by that controller: it moves the exit, top and spawn
 * points, then clones the tap row into a second one. The references therefore have to be filled in
 * before the step runs.
 */
#include "game/scenes/NoteUpGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/gfx/Camera.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/TapAreaController.h"
#include "game/modes/challenge/ChallengeGameController.h"
#include "game/modes/noteup/DTUGameController.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/ImageAnimate.h"

namespace game {

namespace {

// The notes start a little below the screen's bottom edge, so that they rise into view whole; they
// leave over a line as far above the centre as the base's exit line is below it.
constexpr float SPAWN_BELOW_EDGE = 0.9f;
constexpr float EXIT_Y = 7.0f;

void BuildRisingLines(GameController& gc) {
    const engine::gfx::Camera* camera = gc.mainCamera.Get();
    // Without a camera the half height falls back to 5.7, which gives a spawn line at -(5.7) - 0.9
    // = -6.6.
    const float spawnY = -(camera ? camera->orthographicSize : 5.7f) - SPAWN_BELOW_EDGE;
    if (engine::GameObject* exit = gc.bottom1Transform.Get())
        exit->transform()->SetLocalPosition({0, EXIT_Y, 0});
    if (engine::GameObject* top = gc.topTransform.Get()) top->transform()->SetLocalPosition({0, -EXIT_Y, 0});
    for (const auto& spawn : gc.defaulBoxPos)
        if (engine::GameObject* point = spawn.Get()) {
            // Only y is replaced, so each start point keeps the x of its lane.
            engine::Vec3 p = point->transform()->localPosition();
            p.y = spawnY;
            point->transform()->SetLocalPosition(p);
        }
    engine::GameObject* row = gc.tTapArea.Get();
    // With no row to clone, the second-row references below stay as they were.
    if (!row) return;
    engine::GameObject* top = engine::Instantiate(row);
    top->name = "TapArea2";
    engine::Vec3 p = top->transform()->localPosition();
    p.y = GameConfig::SECOND_LINE_POSITION_Y;
    top->transform()->SetLocalPosition(p);
    gc.tTapArea2 = top;
    gc.tapAreaController2 = top->GetComponent<TapAreaController>();
    // The clone's images are appended after those already in the list, so existing indices stay
    // valid.
    for (ImageAnimate* image : top->GetComponentsInChildren<ImageAnimate>(true))
        gc.listNoteTargetEffect.emplace_back(image);
    gc.perfectArea = top;
    if (GameUI* hud = gc.gameUI.Get()) hud->tTapArea2 = top;
}

} // namespace

const GameSceneKit& NoteUpSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<DTUGameController>();
        },
        .extend = BuildRisingLines,
    };
    // The kit is built on the first call and lives until the program ends, so callers may keep the
    // reference.
    return kit;
}

const GameSceneKit& NoteUpChallengeSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<DTUChallengeGameController>();
        },
        .extend = BuildRisingLines,
    };
    return kit;
}

} // namespace game
