#include "game/scenes/GameResultScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/progression/achievements/AchievementEventHandler.h"
#include "game/progression/challenges/ChallengeEventHandler.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/LeaderboardScene.h"
#include "game/scenes/RewardScenes.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/GameResultSceneController.h"
#include "game/screens/results/QivGameResult.h"
#include "game/screens/results/QivWeekClear.h"

#include <functional>
#include <string>

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

engine::ui::Text* Label(Transform* parent, const std::string& name, float y, int size, float height = 0) {
    return MakeLabel(parent, name, "", {0.5f, 1.0f},
                     {560, height > 0 ? height : static_cast<float>(size) * 1.5f}, {0, y}, size);
}

GameObject* Panel(Transform* parent, const std::string& name, engine::Vec2 size) {
    return MakePanel(parent, name, size);
}

// A button at the bottom of its parent; `onClick` runs on each click.
GameObject* BottomButton(Transform* parent, const std::string& caption, engine::Vec2 offset,
                         std::function<void()> onClick, engine::Vec2 size = {180, 100}) {
    GameObject* go = GameObject::Create(caption + "Button", parent);
    PlaceRect(go, {0.5f, 0.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    go->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
    MakeLabel(go->transform(), "Caption", caption, {0.5f, 0.5f}, size, {}, 30);
    return go;
}

// The coins, the boost button and three item slots.
CoinRewardInfo* BuildCoinPanel(Transform* parent, float y) {
    GameObject* go = GameObject::Create("CoinRewardInfo", parent);
    PlaceRect(go, {0.5f, 1.0f}, {540, 150}, {0, y});
    auto* info = go->AddComponent<CoinRewardInfo>();
    GameObject* coin = GameObject::Create("Coin", go->transform());
    PlaceRect(coin, {0.0f, 1.0f}, {48, 48}, {40, -36});
    coin->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/icon_coin.png");
    info->coinText = MakeLabel(go->transform(), "CoinText", "", {0.0f, 1.0f}, {200, 56}, {170, -36}, 36);
    engine::Ref<CoinRewardInfo> self(info);
    info->boostCoinButton = BottomButton(go->transform(), "x3 Coins", {150, 100},
                                         [self] {
                                             if (self) self->OnBoostCoin();
                                         },
                                         {190, 64});
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("Item" + std::to_string(i), go->transform());
        PlaceRect(slot, {0.0f, 0.0f}, {150, 56}, {90 + 160.0f * static_cast<float>(i), 34});
        GameObject* icon = GameObject::Create("Icon", slot->transform());
        PlaceRect(icon, {0.0f, 0.5f}, {48, 48}, {28, 0});
        auto* image = icon->AddComponent<engine::ui::Image>();
        image->sprite = LoadSprite("sprites/ui/icon_star.png");
        info->listItemReward.emplace_back(slot);
        info->listItemRewardIcon.emplace_back(image);
        info->listItemRewardNum.emplace_back(
            MakeLabel(slot->transform(), "Num", "", {1.0f, 0.5f}, {90, 50}, {-45, 0}, 30));
        slot->SetActive(false);
    }
    return info;
}

void BuildResultPanel(Transform* root, GameResultSceneController* controller) {
    GameObject* panel = Panel(root, "Panel", {600, 900});
    auto* result = panel->AddComponent<QivGameResult>();
    Transform* p = panel->transform();
    result->gameResultText = Label(p, "Result", -90, 72);
    result->txtResult = Label(p, "Lines", -170, 28, 300);
    result->coinRewardInfo = BuildCoinPanel(p, -480);
    engine::Ref<QivGameResult> r(result);
    // Home stays in the middle, where a player (and the smoke test) finds it.
    result->btnHome = BottomButton(p, "Home", {0, 110}, [r] {
        if (r) r->OnClickBtnHome();
    });
    result->btnReplay = BottomButton(p, "Replay", {-195, 110}, [r] {
        if (r) r->OnClickBtnReplay();
    });
    result->btnUnlockAndReplay = BottomButton(p, "Ad+Replay", {-195, 110}, [r] {
        if (r) r->OnClickBtnUnlockAndReplay();
    });
    result->txtNumAdsRemainCurrentSong =
        MakeLabel(result->btnUnlockAndReplay->transform(), "Ads", "", {0.5f, 0.0f}, {180, 30}, {0, 12}, 22);
    result->btnNext = BottomButton(p, "Next", {195, 110}, [r] {
        if (r) r->OnClickBtnNext();
    });
    result->btnUnlockAndNext = BottomButton(p, "Ad+Next", {195, 110}, [r] {
        if (r) r->OnClickBtnUnlockAndNext();
    });
    result->txtNumAdsRemainNextSong =
        MakeLabel(result->btnUnlockAndNext->transform(), "Ads", "", {0.5f, 0.0f}, {180, 30}, {0, 12}, 22);
    result->btnUnlockByCoinAndNext = BottomButton(p, "Coins+Next", {195, 230}, [r] {
        if (r) r->OnClickButtonUnlockByCoinAndNext();
    });
    result->txtNumCoinNeedNextSong = MakeLabel(result->btnUnlockByCoinAndNext->transform(), "Price", "",
                                               {0.5f, 0.0f}, {180, 30}, {0, 12}, 22);
    controller->gGameResult = panel;
}

void BuildWeekClearPanel(Transform* root, GameResultSceneController* controller) {
    GameObject* panel = Panel(root, "WeekClearPanel", {600, 900});
    panel->SetActive(false);
    auto* clear = panel->AddComponent<QivWeekClear>();
    Transform* p = panel->transform();
    Label(p, "Title", -90, 64)->SetText("<color=#FBEF73>WEEK CLEAR</color>");
    clear->txtResult = Label(p, "Lines", -170, 30, 160);
    clear->coinRewardInfo = BuildCoinPanel(p, -340);
    GameObject* unlock = GameObject::Create("UnlockWeek", p);
    PlaceRect(unlock, {0.5f, 1.0f}, {560, 200}, {0, -600});
    MakeLabel(unlock->transform(), "Caption", "New week unlocked!", {0.5f, 1.0f}, {560, 50}, {0, -25}, 32);
    clear->txtResult2 = MakeLabel(unlock->transform(), "Songs", "", {0.5f, 1.0f}, {560, 120}, {0, -110}, 28);
    unlock->SetActive(false);
    clear->gUnlockWeek = unlock;
    engine::Ref<GameResultSceneController> c(controller);
    BottomButton(p, "Continue", {0, 110},
                 [c] {
                     if (c) c->OnBtnClearWeekClick();
                 },
                 {260, 100});
    controller->gWeekClear = panel;
}

// The boost offered before a lost game is replayed: taking it or not lets the replay start.
GameObject* BuildBoostOffer(Transform* root, GameResultSceneController* controller, const std::string& name,
                            const std::string& text, bool* flag) {
    GameObject* panel = Panel(root, name, {560, 420});
    panel->SetActive(false);
    MakeLabel(panel->transform(), "Text", text, {0.5f, 1.0f}, {500, 160}, {0, -110}, 34);
    engine::Ref<GameResultSceneController> c(controller);
    engine::Ref<GameObject> self(panel);
    BottomButton(panel->transform(), "Use", {-110, 70}, [c, self, flag] {
        *flag = true;
        if (self) self->SetActive(false);
        if (c) c->AllowActiveNextLevel();
    });
    BottomButton(panel->transform(), "No", {110, 70}, [c, self] {
        if (self) self->SetActive(false);
        if (c) c->AllowActiveNextLevel();
    });
    return panel;
}

void BuildGameResult(engine::Scene&) {
    BuildGameResultCanvas();
}

void BuildChallengeGameResult(engine::Scene&) {
    GameObject* canvas = BuildGameResultCanvas();
    // A challenge game's finished song completes its goal here.
    canvas->AddComponent<ChallengeEventHandler>();
}
} // namespace

GameObject* BuildGameResultCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<GameResultSceneController>();
    BuildResultPanel(root->transform(), controller);
    BuildWeekClearPanel(root->transform(), controller);
    controller->itemBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "HealthBoostOffer",
                        "Start the replay with a health boost?", &ScoreMultiplierState::isHealthBoost);
    controller->itemGhostTappingBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "GhostTapBoostOffer",
                        "Start the replay with ghost tapping?", &ScoreMultiplierState::isGhostTapBoost);
    controller->itemLuckyStarBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "LuckyStarBoostOffer",
                        "Start the replay with a lucky star?", &ScoreMultiplierState::isLuckyStarBoost);

    // Achievements are judged where the finished game is announced; their rewards pop up here.
    auto* achievements = root->AddComponent<AchievementEventHandler>();
    achievements->achievementNotificationController = BuildAchievementNotificationPanel(root->transform());
    AddResultLeaderboard(root->transform());
    AddRewardSystem(root->transform());
    CommonPopup::AddToScene();
    return root;
}

void RegisterGameResultScene() {
    // The result scene of result-screen version 0.
    engine::SceneManager::Register(SceneNames::GameResultSceneFor(0), BuildGameResult);
    engine::SceneManager::Register(SceneNames::SCENE_CHALLENGE_GAME_RESULT, BuildChallengeGameResult);
}

} // namespace game
