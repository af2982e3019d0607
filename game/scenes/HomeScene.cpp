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
#include "game/core/modes/SceneNames.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/widgets/ButtonSound.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/CrossPromotionBuilding.h"
#include "game/scenes/HomeStartupPieces.h"
#include "game/scenes/HouseBannerBuilding.h"
#include "game/scenes/RewardScenes.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/HomeController.h"
#include "game/screens/RunServices.h"
#include "game/screens/widgets/TranslatedText.h"
#include "game/songs/LevelController.h"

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
    TranslatedText::Attach(*Label(go->transform(), "Caption", caption, size, {0, 0}, 30, {0.5f, 0.5f}),
                           caption);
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
    LevelController* level = EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<HomeController>();
    engine::Ref<HomeController> home(controller);
    engine::Transform* t = root->transform();

    engine::ui::Text* title = Label(t, "Title", "Ostrebay", {600, 120}, {0, -120}, 72);
    controller->txtDifficulty = Label(t, "Difficulty", "", {600, 60}, {0, -230}, 34);
    const GameDifficulty choices[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                      GameDifficulty::hell};
    const char* names[] = {"Easy", "Normal", "Hard", "Hell"};
    for (int i = 0; i < 4; ++i) {
        auto* b = MakeButton(t, names[i], {140, 70}, {(static_cast<float>(i) - 1.5f) * 150.0f, -300});
        GameDifficulty d = choices[i];
        b->onClick.AddListener([home, d] {
            if (home) home->SetDifficulty(d);
        });
        controller->btnDifficulty[static_cast<std::size_t>(i)] = b;
    }
    float y = -420;
    if (level) {
        for (const Song& song : level->listSong) {
            std::string id = song.id;
            std::string caption = song.songName.empty() ? id : song.songName;
            auto* b = MakeButton(t, caption, {480, 100}, {0, y});
            b->onClick.AddListener([home, id] {
                if (home) home->PlaySong(id);
            });
            y -= 130;
        }
    }
    TranslatedText::Attach(
        *Label(t, "Keys", "Lanes: D F J K or the arrow keys - Esc pauses", {620, 50}, {0, y - 20}, 24),
        "Lanes: D F J K or the arrow keys - Esc pauses");
    // Two rows under the song list: progress, then settings.
    auto* achievements = MakeButton(t, "Achievements", {300, 80}, {-160, y - 100});
    achievements->onClick.AddListener([home] {
        if (home) home->LoadScene(SCENE_ACHIEVEMENTS);
    });
    auto* challenges = MakeButton(t, "Challenges", {300, 80}, {160, y - 100});
    challenges->onClick.AddListener([home] {
        if (home) home->LoadScene(SCENE_CHALLENGE_MAP);
    });
    MakeButton(t, "Settings", {230, 80}, {-125, y - 190})->onClick.AddListener([home] {
        if (home) home->LoadScene(SettingsSceneNames::SCENE_SETTING);
    });
    MakeButton(t, "Latency", {230, 80}, {125, y - 190})->onClick.AddListener([home] {
        if (home) home->LoadScene(SettingsSceneNames::SCENE_ADJUST_LATENCY);
    });
    MakeButton(t, "Modes", {230, 80}, {-125, y - 280})->onClick.AddListener([home] {
        if (home) home->LoadScene(SceneNames::SCENE_MODE_SELECT());
    });
    MakeButton(t, "Characters", {230, 80}, {125, y - 280})->onClick.AddListener([home] {
        if (home) home->LoadScene(SceneNames::SCENE_CHARACTER_SELECT);
    });
    BuildCoinCounter(t, home);
    AddHomeRewardEntries(t);
    BuildStartupPieces(*root, home, title->gameObject());
    BuildHouseBanners(t);
    BuildFullscreenPromotion(t);
    BuildBannerArea(t);
    KeepRowsAboveBanner(t, {"Keys", "Achievements", "Challenges", "Settings", "Latency", "Modes",
                            "Characters", "SupportAdsBanner"});
    CommonPopup::AddToScene();
}
} // namespace

void RegisterHomeScene() {
    engine::SceneManager::Register(SceneNames::SCENE_HOME, BuildHome);
}

} // namespace game
