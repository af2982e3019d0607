#include "game/scenes/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSessionSetter.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/widgets/ButtonSound.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/CrossPromotionBuilding.h"
#include "game/scenes/HomeStartupPieces.h"
#include "game/scenes/HouseBannerBuilding.h"
#include "game/scenes/RewardScenes.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/HomeController.h"
#include "game/screens/RunServices.h"
#include "game/screens/widgets/TranslatedText.h"

#include <string>

namespace game {
namespace {
engine::ui::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                        engine::Vec2 size, engine::Vec2 offset, int fontSize,
                        engine::Vec2 anchor = {0.5f, 1.0f}) {
    return MakeLabel(parent, name, text, anchor, size, offset, fontSize);
}

engine::ui::Button* MakeButton(engine::Transform* parent, const std::string& caption, engine::Vec2 size,
                               engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(caption, parent);
    PlaceRect(go, {0.5f, 1.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    go->AddComponent<ButtonSound>();
    // The captions follow a language change like the rest of the screen.
    TranslatedText::Attach(*MakeCaption(go->transform(), caption, size, 30), caption);
    return button;
}

// The balance at the top right with the coins-for-an-ad button beside it.
void BuildCoinCounter(engine::Transform* canvas, engine::Ref<HomeController>) {
    engine::GameObject* go = engine::GameObject::Create("PlayerInfo", canvas);
    PlaceRect(go, {1.0f, 1.0f}, {220, 64}, {-130, -44});
    auto* back = go->AddComponent<engine::ui::Image>();
    back->sprite = LoadSprite("sprites/ui/panel.png");
    back->type = engine::ui::ImageType::SLICED;
    back->border = {20, 20, 20, 20};
    back->raycastTarget = false;
    engine::GameObject* coin = engine::GameObject::Create("Coin", go->transform());
    PlaceRect(coin, {0.0f, 0.5f}, {48, 48}, {34, 0});
    auto* coinImage = coin->AddComponent<engine::ui::Image>();
    coinImage->sprite = LoadSprite("sprites/ui/icon_coin.png");
    coinImage->raycastTarget = false;
    auto* info = go->AddComponent<PlayerInfo>();
    info->coinText = Label(go->transform(), "CoinText", "0", {110, 56}, {-6, 0}, 30, {0.5f, 0.5f});
    engine::GameObject* more = engine::GameObject::Create("GetMoreCoin", go->transform());
    PlaceRect(more, {1.0f, 0.5f}, {52, 52}, {-32, 0});
    more->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/icon_ad.png");
    engine::Ref<PlayerInfo> counter(info);
    more->AddComponent<engine::ui::Button>()->onClick.AddListener([counter] {
        if (PlayerInfo* c = counter.Get()) c->OnAddMoreCoin();
    });
    info->getMoreCoinButton = more;
}

void BuildHome(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    // The first scene of a launch sets the platform's audio session up (nothing to do here).
    root->AddComponent<AudioSessionSetter>();
    auto* controller = root->AddComponent<HomeController>();
    engine::Ref<HomeController> home(controller);
    engine::Transform* t = root->transform();

    engine::ui::Text* title = Label(t, "Title", "Ostrebay", {600, 120}, {0, -150}, 72);
    // The songs are reached through the enter button and mode select; what stays here are the
    // screens that belong to the player rather than to a mode.
    MakeButton(t, "Characters", {270, 90}, {-145, -570})->onClick.AddListener([home] {
        if (home) home->LoadScene(SceneNames::SCENE_CHARACTER_SELECT);
    });
    MakeButton(t, "Achievements", {270, 90}, {145, -570})->onClick.AddListener([home] {
        if (home) home->LoadScene(SCENE_ACHIEVEMENTS);
    });
    MakeButton(t, "Settings", {270, 90}, {0, -670})->onClick.AddListener([home] {
        if (home) home->LoadScene(SettingsSceneNames::SCENE_SETTING);
    });
    BuildStartButton(*root, home);
    BuildCoinCounter(t, home);
    AddHomeRewardEntries(t);
    // The login bonus, the gacha wheel and their rewards cover every control of the screen; the
    // startup overlays (intro, language, notices) and the full-screen promotion still cover them.
    PopupLayer(t)->SetAsLastSibling();
    BuildStartupPieces(*root, title->gameObject());
    // The house banner's strip lies over the top row's Language and Support buttons, whose
    // corners reach under its paging arrows.
    BuildHouseBanners(t);
    BuildFullscreenPromotion(t);
    BuildBannerArea(t);
    KeepRowsAboveBanner(t, {"Enter", "Characters", "Achievements", "Settings", "SupportAdsBanner"});
    CommonPopup::AddToScene();
}
} // namespace

void RegisterHomeScene() {
    engine::SceneManager::Register(SceneNames::SCENE_HOME, BuildHome);
}

} // namespace game
