#include "game/scenes/GameResultScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/progression/achievements/AchievementEventHandler.h"
#include "game/progression/challenges/ChallengeEventHandler.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/LeaderboardScene.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/GameResultSceneController.h"

#include <string>

namespace game {
namespace {
engine::ui::Text* Label(engine::Transform* parent, const std::string& name, float y, int size) {
    return MakeLabel(parent, name, "", {0.5f, 1.0f}, {560, static_cast<float>(size) * 1.5f}, {0, y}, size);
}

void BuildGameResult(engine::Scene&) {
    BuildGameResultCanvas();
}

void BuildChallengeGameResult(engine::Scene&) {
    engine::GameObject* canvas = BuildGameResultCanvas();
    // A challenge game's finished song completes its goal here.
    canvas->AddComponent<ChallengeEventHandler>();
}
} // namespace

engine::GameObject* BuildGameResultCanvas() {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    root->AddComponent<engine::ui::CanvasScaler>();

    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    PlaceRect(panel, {0.5f, 0.5f}, {600, 900});
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};

    auto* controller = root->AddComponent<GameResultSceneController>();
    engine::Transform* p = panel->transform();
    controller->txtResult = Label(p, "Result", -90, 72);
    controller->txtScore = Label(p, "Score", -200, 40);
    controller->txtAccuracy = Label(p, "Accuracy", -260, 40);
    controller->txtPerfect = Label(p, "Perfect", -350, 34);
    controller->txtGood = Label(p, "Good", -400, 34);
    controller->txtCool = Label(p, "Cool", -450, 34);
    controller->txtBad = Label(p, "Bad", -500, 34);
    controller->txtMiss = Label(p, "Miss", -550, 34);

    engine::GameObject* home = engine::GameObject::Create("HomeButton", p);
    PlaceRect(home, {0.5f, 0.0f}, {320, 100}, {0, 110});
    auto* image = home->AddComponent<engine::ui::Image>();
    image->sprite = LoadSprite("sprites/ui/button.png");
    controller->btnHome = home->AddComponent<engine::ui::Button>();
    auto* caption = Label(home->transform(), "Caption", -50, 40);
    caption->SetText("Home");

    // Achievements are judged where the finished game is announced.
    auto* achievements = root->AddComponent<AchievementEventHandler>();
    achievements->achievementNotificationController = BuildAchievementNotificationPanel(root->transform());
    AddResultLeaderboard(root->transform());
    CommonPopup::AddToScene();
    return root;
}

void RegisterGameResultScene() {
    // The result scene of result-screen version 0.
    engine::SceneManager::Register(SceneNames::GameResultSceneFor(0), BuildGameResult);
    engine::SceneManager::Register(SceneNames::SCENE_CHALLENGE_GAME_RESULT, BuildChallengeGameResult);
}

} // namespace game
