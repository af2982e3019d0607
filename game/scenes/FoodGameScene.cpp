#include "game/scenes/FoodGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/food/FoodGameController.h"
#include "game/modes/food/FoodGameUI.h"
#include "game/modes/food/FoodMusicController.h"
#include "game/online/StageVideoPlayer.h"
#include "game/scenes/SceneBuilding.h"
#include "game/songs/Singer.h"

#include <string>

namespace game {

namespace {

constexpr int DISK_COUNT = 3;
constexpr float DISK_SIZE = 110.0f;
constexpr float DISK_SPACING = 200.0f;
// Under the information line, clear of the skip control in the corner below it.
constexpr float DISK_ROW_BELOW_TOP = 205.0f;
// The mode's own player: a packaged hero skin, standing large below the plates and right of the
// middle, where the eating clip plays over it.
constexpr const char* DEFAULT_PLAYER = "chars/hero-dawn";
constexpr engine::Vec3 DEFAULT_PLAYER_FOOT{0.9f, -1.6f, 0.0f};
constexpr float DEFAULT_PLAYER_SCALE = 1.6f;

// Default dishes, each labelled with the colour its picture shows, so that an opponent's bar colour
// picks the dish that looks like it.
FoodList DefaultFoods() {
    FoodList foods;
    foods.list = {
        {"sprites/ui/icon_heart.png", 0, 1.0f, {0.95f, 0.30f, 0.35f, 1}},
        {"sprites/ui/ball.png", 0, 1.0f, {0.90f, 0.90f, 0.90f, 1}},
        {"sprites/ui/icon_star.png", 0, 1.0f, {0.98f, 0.85f, 0.25f, 1}},
        {"sprites/ui/icon_coin.png", 0, 1.0f, {1.00f, 0.60f, 0.20f, 1}},
    };
    return foods;
}

Disk* BuildDisk(engine::Transform* row, int index) {
    engine::GameObject* go = engine::GameObject::Create("Disk" + std::to_string(index), row);
    PlaceRect(go, {0.5f, 1.0f}, {DISK_SIZE, DISK_SIZE},
              {(static_cast<float>(index) - (DISK_COUNT - 1) * 0.5f) * DISK_SPACING, -DISK_ROW_BELOW_TOP});
    auto* plate = go->AddComponent<engine::ui::Image>();
    plate->sprite = LoadSprite("sprites/ui/ring.png");
    plate->color = {0.92f, 0.92f, 0.95f, 1};
    auto* disk = go->AddComponent<Disk>();
    engine::ui::Image* dish = MakePicture(go->transform(), "DiskFood" + std::to_string(index), {0.5f, 0.5f},
                                          {DISK_SIZE * 0.6f, DISK_SIZE * 0.6f}, {});
    dish->gameObject()->SetActive(false);
    disk->sprFood = dish;
    engine::ui::Image* lid = MakePicture(go->transform(), "DiskLid" + std::to_string(index), {0.5f, 0.5f},
                                         {DISK_SIZE * 0.9f, DISK_SIZE * 0.9f}, {});
    lid->sprite = LoadSprite("sprites/ui/ball.png");
    lid->color = {0.75f, 0.78f, 0.85f, 1};
    disk->diskUp = lid->gameObject();
    engine::Ref<Disk> self(disk);
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    return disk;
}

// One of the mode's clips, drawn over the stage and hidden until played.
engine::GameObject* BuildClip(const std::string& name, const std::string& file) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetLocalPosition({0, 1.5f, 0});
    // Over the stage and the notes, under the HUD's canvas.
    go->AddComponent<engine::gfx::SpriteRenderer>()->sortingOrder = 200;
    auto* video = go->AddComponent<StageVideoPlayer>();
    video->url = "video/" + file + ".avi";
    video->worldHeight = 4.0f;
    go->SetActive(false);
    return go;
}

// The scene's player, and the world holder the plates' opponents join; null without the skin.
Singer* BuildDefaultPlayer() {
    engine::GameObject* holder = engine::GameObject::Create("FoodCharacters");
    auto templ = engine::res::Resources::Load<engine::res::Template>(DEFAULT_PLAYER);
    engine::GameObject* player = templ ? templ->Instantiate(holder->transform()) : nullptr;
    Singer* singer = player ? player->GetComponent<Singer>() : nullptr;
    if (!singer) {
        ENGINE_LOG_ERROR("food: no player character at '{}'", DEFAULT_PLAYER);
        return nullptr;
    }
    player->name = "FoodPlayer";
    player->transform()->SetLocalScale({DEFAULT_PLAYER_SCALE, DEFAULT_PLAYER_SCALE, 1.0f});
    player->transform()->SetPosition(DEFAULT_PLAYER_FOOT);
    return singer;
}

// Without a song to deal there is nothing to play: the notice says so and leads home.
engine::GameObject* BuildNoSongNotice(engine::Transform* canvas) {
    engine::GameObject* panel = MakePanel(canvas, "NoFoodSongs", {560, 320});
    MakeLabel(panel->transform(), "Text", "No song can be played here yet.", {0.5f, 1.0f}, {500, 140},
              {0, -90}, 30);
    engine::ui::Button* home =
        MakeTextButton(panel->transform(), "NoFoodSongsHome", "Home", {0.5f, 0.0f}, {220, 90}, {0, 70});
    home->onClick.AddListener([] { engine::SceneManager::LoadScene(SceneNames::SCENE_HOME); });
    panel->SetActive(false);
    return panel;
}

void BuildFoodParts(GameController& gc) {
    auto& food = static_cast<FoodGameController&>(gc);
    engine::Transform* canvas = gc.healthBar ? gc.healthBar->transform()->parent() : nullptr;
    if (!canvas) return;
    engine::GameObject* row = engine::GameObject::Create("Disks", canvas);
    auto* rect = engine::ui::RectTransform::Ensure(row);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    for (int i = 0; i < DISK_COUNT; ++i) food.disks.emplace_back(BuildDisk(row->transform(), i));
    food.listFoodDefault = DefaultFoods();
    food.defaultPlayer = BuildDefaultPlayer();
    food.videoPlayerEnter = BuildClip("FoodIntroVideo", "food-enter");
    food.videoPlayerEat = BuildClip("FoodEatVideo", "food-eat");
    food.videoPlayerEndGame = BuildClip("FoodLoseVideo", "food-lose");
    food.noSongNotice = BuildNoSongNotice(canvas);
    if (GameUI* hud = gc.gameUI.Get()) food.pauseButton = hud->buttonPause;
}

} // namespace

const GameSceneKit& FoodSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<FoodGameController>();
        },
        .music = [](engine::GameObject& go) -> MusicController* {
            return go.AddComponent<FoodMusicController>();
        },
        .hud = [](engine::GameObject& go) -> GameUI* { return go.AddComponent<FoodGameUI>(); },
        .extend = BuildFoodParts,
    };
    return kit;
}

} // namespace game
