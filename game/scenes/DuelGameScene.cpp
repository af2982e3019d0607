#include "game/scenes/DuelGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/TapAreaController.h"
#include "game/modes/duel/TwoRallekGameController.h"
#include "game/modes/duel/TwoRallekHealthBar.h"
#include "game/presentation/GameUI.h"
#include "game/scenes/SceneBuilding.h"

namespace game {

namespace {

// Both halves' notes come out of the centre line; the exit lines lie beyond the screen's edges.
constexpr float SPAWN_Y = 0.0f;
constexpr float EXIT_Y = 7.0f;
// The mask covers the top half and more, so nothing of a top note shows below the centre.
constexpr float MASK_SIZE = 60.0f;

engine::GameObject* At(const std::string& name, engine::Vec3 position, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

engine::ui::Text* Turned(engine::ui::Text* text) {
    engine::Transform* t = text->transform();
    t->SetLocalScale({-1, -1, 1});
    return text;
}

// The score bar runs along the centre line; each player's score and multiplier sit on their own
// side of it, the top ones turned to face Player 2.
void BuildScoreBar(TwoRallekGameController& gc) {
    auto* bar = dynamic_cast<TwoRallekHealthBar*>(gc.healthBar.Get());
    if (!bar) return;
    engine::GameObject* go = bar->gameObject();
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    engine::Transform* t = go->transform();
    // Laid out for the first player at the top; the bar turns itself over when Player 1, at the
    // bottom, plays the chart's player side.
    bar->txtOpponentHealth = MakeLabel(t, "SecondScore", "0", {0.0f, 0.0f}, {200, 44}, {130, -34}, 32);
    bar->txtOpponentScoreRatio =
        MakeLabel(t, "SecondRatio", "Score x1", {1.0f, 0.0f}, {220, 36}, {-130, -34}, 24);
    bar->txtPlayerHealth = Turned(MakeLabel(t, "FirstScore", "0", {1.0f, 1.0f}, {200, 44}, {-130, 34}, 32));
    bar->txtPlayerScoreRatio =
        Turned(MakeLabel(t, "FirstRatio", "Score x1", {0.0f, 1.0f}, {220, 36}, {130, 34}, 24));
}

void BuildTopHalf(GameController& base) {
    auto* gcp = dynamic_cast<TwoRallekGameController*>(&base);
    if (!gcp) return;
    TwoRallekGameController& gc = *gcp;
    gc.boxsContainer2 = At("BoxsContainer2", {});
    gc.bottom2Transform = At("TopExitLine", {0, EXIT_Y, 0});
    if (engine::GameObject* exit = gc.bottom1Transform.Get())
        exit->transform()->SetLocalPosition({0, -EXIT_Y, 0});
    if (engine::GameObject* row = gc.tTapArea.Get()) {
        engine::GameObject* top = engine::Instantiate(row);
        top->name = "TapArea2";
        // The mirror of the bottom row about the centre line: the arrows point the other way.
        top->transform()->SetLocalScale({1, -1, 1});
        gc.tTapArea2 = top;
        gc.tapAreaController2 = top->GetComponent<TapAreaController>();
    }
    for (std::size_t lane = 0; lane < gc.defaulBoxPos.size(); ++lane) {
        engine::GameObject* spawn = gc.defaulBoxPos[lane].Get();
        if (!spawn) continue;
        engine::Vec3 p = spawn->transform()->localPosition();
        p.y = SPAWN_Y;
        spawn->transform()->SetLocalPosition(p);
        gc.defaulBoxPos2.emplace_back(At("LaneSpawnTop" + std::to_string(lane), {p.x, -SPAWN_Y, p.z}));
    }
    engine::GameObject* mask = At("HalfMask", {0, MASK_SIZE * 0.5f, 0});
    auto* spriteMask = mask->AddComponent<engine::gfx::SpriteMask>();
    spriteMask->size = {MASK_SIZE, MASK_SIZE};
    gc.spriteMask = spriteMask;

    // Neither the info line, the time bar nor the skills belong to a duel: only the score bar shows.
    if (GameUI* hud = gc.gameUI.Get()) {
        engine::GameObject* barObject = gc.healthBar ? gc.healthBar->gameObject() : nullptr;
        for (const auto& shown : hud->listStartGame)
            if (shown && shown.Get() != barObject) shown->SetActive(false);
        hud->listStartGame.clear();
        if (barObject) hud->listStartGame.emplace_back(barObject);
    }
    BuildScoreBar(gc);
}

} // namespace

const GameSceneKit& DuelSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<TwoRallekGameController>();
        },
        .healthBar = [](engine::GameObject& go) -> HealthBar* {
            return go.AddComponent<TwoRallekHealthBar>();
        },
        .extend = BuildTopHalf,
    };
    return kit;
}

} // namespace game
