/*
 * Supplies the two kits that turn the common game scene into a shooting scene; they differ only in
 * the controller they add and share one extension step. That step hides the receptor row, builds
 * the tap line and points both the controller and the HUD at it. It also adds the camera shake and
 * an empty holder for the gun. A controller without receptors, camera or HUD skips just the part
 * concerned.
 */
#include "game/scenes/ShootingGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/modes/shooting/CameraMotion.h"
#include "game/modes/shooting/ShootingChallengeGameController.h"
#include "game/modes/shooting/ShottingGameController.h"
#include "game/modes/shooting/StageMotion.h"
#include "game/presentation/GameUI.h"
#include "game/scenes/SceneBuilding.h"

namespace game {

namespace {

// Under the notes (20), over the stage.
constexpr int LINE_ORDER = 15;
// The picture is 720 / 100 = 7.2 units wide at this scale, so LINE_HALF_WIDTH has to change
// together with it.
constexpr float LINE_PIXELS_PER_UNIT = 100.0f;
// Half the line picture's 720 pixels.
constexpr float LINE_HALF_WIDTH = 3.6f;
constexpr engine::Color LINE_COLOR{1.0f, 0.45f, 0.4f, 1.0f};

void BuildShootingParts(GameController& base) {
    // The cast is unchecked: this step may only run on a ShottingGameController or a class derived
    // from it.
    auto& gc = static_cast<ShottingGameController&>(base);
    // The receptors have no part here: the sight takes their place on the line.
    if (engine::GameObject* receptors = gc.tTapArea.Get()) receptors->SetActive(false);
    // Emptied along with hiding the row, so the controller keeps no link to the hidden receptors.
    gc.tapAreaController = {};
    engine::GameObject* line = engine::GameObject::Create("ShootingTapArea");
    line->transform()->SetLocalPosition({0, ShottingGameController::SHOOTING_TAP_LINE_Y, 0});
    engine::GameObject* glow = engine::GameObject::Create("Line", line->transform());
    auto* sprite = glow->AddComponent<engine::gfx::SpriteRenderer>();
    sprite->sprite = LoadSprite("sprites/guns/tap_line.png", {0.5f, 0.5f}, LINE_PIXELS_PER_UNIT);
    sprite->sortingOrder = LINE_ORDER;
    sprite->color = LINE_COLOR;
    // The line reaches both edges of the screen, whatever its width.
    engine::GameObject* leftEnd = engine::GameObject::Create("LeftEnd", line->transform());
    leftEnd->transform()->SetLocalPosition({-LINE_HALF_WIDTH, 0, 0});
    line->AddComponent<FitLeftPointToScreen>()->leftPoint = leftEnd;
    // Stage events may shake the view.
    if (engine::gfx::Camera* camera = gc.mainCamera.Get())
        camera->gameObject()->AddComponent<CameraShake>()->camTransform = camera->gameObject();
    // These overwrite tTapArea, which is why the old row had to be hidden first; the controller's
    // three references and the HUD's must name the same line.
    gc.gDefaultTapArea = line;
    gc.tTapArea = line;
    gc.perfectArea = line;
    if (GameUI* hud = gc.gameUI.Get()) hud->tTapArea = line;
    gc.gunContainerTrans = engine::GameObject::Create("GunContainer");
}

} // namespace

// The kit is built on the first call and lives until the program ends, so callers may keep the
// reference.
const GameSceneKit& ShootingSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<ShottingGameController>();
        },
        .extend = BuildShootingParts,
    };
    return kit;
}

const GameSceneKit& ShootingChallengeSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<ShootingChallengeGameController>();
        },
        .extend = BuildShootingParts,
    };
    return kit;
}

} // namespace game
