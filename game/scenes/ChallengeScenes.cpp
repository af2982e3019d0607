/*
 * Builds the challenge road map and the challenge game scenes in code, then registers a builder
 * under each scene's name. The map scene makes a canvas and hands it to the screen builder, which
 * mode select can use on its own host too; that builder wires a controller to a scroll area, a
 * hidden node template and a hidden detail panel. The game scenes share one builder: it lays out
 * the style's normal game scene from a kit, then adds the challenge listeners and a progress label
 * to the canvas that scene made, so the scene has to come first. Click handlers keep a Ref to
 * their target and test it before calling.
 */
#include "game/scenes/ChallengeScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/challenge/ChallengeGameController.h"
#include "game/modes/challenge/ChallengeGameLiveUpdate.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/progression/challenges/ChallengeController.h"
#include "game/progression/challenges/ChallengeEventHandler.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/NoteUpGameScene.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/ShootingGameScene.h"
#include "game/scenes/TilesHopGameScene.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

// The caption also becomes the object's name, so "Play" and "Back" are both what the player reads
// and what a lookup by name would find. The button comes back without a listener; the caller adds
// it once the component to call exists.
engine::ui::Button* TextButton(Transform* parent, const char* caption, engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 offset, int font = 28) {
    GameObject* go = GameObject::Create(caption, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeLabel(go->transform(), "Caption", caption, {0.5f, 0.5f}, size, {0, 0}, font);
    return button;
}

// A plain coloured bar for the road between nodes. It takes no raycasts, so a drag or tap that
// starts on it is left to whatever lies beneath.
engine::ui::Image* Line(Transform* parent, const char* name, engine::Vec2 size, engine::Vec2 offset) {
    GameObject* go = GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.5f}, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->color = {0.9f, 0.8f, 0.3f, 1.0f};
    image->raycastTarget = false;
    return image;
}

// Makes the node template that BuildChallengeScreen stores as singleChallengePrefab. Its texts
// start empty. The node leaves its own active flag on and relies on being built under an inactive
// parent to stay out of sight.
ChallengeItemController* BuildNode(Transform* parent) {
    GameObject* node = GameObject::Create("ChallengeNode", parent);
    PlaceRect(node, {0.5f, 0.5f}, {180, 150});
    auto* item = node->AddComponent<ChallengeItemController>();
    Transform* t = node->transform();
    // The side lines are kept as images, the bottom one as its GameObject, because that is what
    // the item's fields take. Their offsets mirror each other at x -110 and 110, past the node's
    // half width of 90, so widening the node means moving them as well.
    item->left = Line(t, "LeftLine", {60, 6}, {-110, 60});
    item->right = Line(t, "RightLine", {60, 6}, {110, 60});
    item->bottom = Line(t, "BottomLine", {6, 40}, {0, -95})->gameObject();
    GameObject* panel = GameObject::Create("Panel", t);
    PlaceRect(panel, {0.5f, 0.5f}, {180, 150});
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    // Sliced with a border of 40 on each side, so the corners keep their shape and the middle
    // stretches: in this 180 by 150 panel that middle is 100 by 70. A panel smaller than 80 either
    // way would have no middle left.
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};
    background->raycastTarget = false;
    item->txtName = MakeLabel(t, "Name", "", {0.5f, 0.5f}, {170, 34}, {0, 52}, 26);
    GameObject* lock = GameObject::Create("Lock", t);
    PlaceRect(lock, {0.5f, 0.5f}, {170, 28}, {0, -58});
    MakeLabel(lock->transform(), "Caption", "LOCKED", {0.5f, 0.5f}, {170, 28}, {0, 0}, 20)->color = {
        1.0f, 0.3f, 0.3f, 1.0f};
    item->lockObject = lock;
    GameObject* goals = GameObject::Create("Goals", t);
    PlaceRect(goals, {0.5f, 0.5f}, {170, 100}, {0, 10});
    item->challengeAchievementContainer = goals;

    // The template of a single goal line. It hangs under the node rather than under Goals, so the
    // goals container starts out empty.
    GameObject* row = GameObject::Create("GoalRow", t);
    PlaceRect(row, {0.5f, 0.5f}, {164, 32});
    row->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* goal = row->AddComponent<ChallengeAchievementRow>();
    goal->txtTitle = MakeLabel(row->transform(), "Title", "", {0.5f, 0.5f}, {110, 30}, {4, 0}, 18);
    ShrinkToFit(*goal->txtTitle);
    GameObject* icon = GameObject::Create("Icon", row->transform());
    PlaceRect(icon, {0.0f, 0.5f}, {26, 26}, {17, 0});
    auto* iconImage = icon->AddComponent<engine::ui::Image>();
    iconImage->sprite = LoadSprite("sprites/healthbar/icon_opponent.png");
    iconImage->raycastTarget = false;
    goal->icon = iconImage;
    // The tick and the ad mark share the row's right end (20 wide at -12, 30 wide at -17), so they
    // would overlap if both were shown.
    GameObject* done = GameObject::Create("Done", row->transform());
    PlaceRect(done, {1.0f, 0.5f}, {20, 20}, {-12, 0});
    done->AddComponent<engine::ui::Image>()->color = {0.3f, 0.9f, 0.4f, 1.0f};
    goal->completedMark = done;
    // Got over by a rewarded ad: the ad's mark in place of the tick.
    GameObject* byAd = GameObject::Create("ByAd", row->transform());
    PlaceRect(byAd, {1.0f, 0.5f}, {30, 22}, {-17, 0});
    byAd->AddComponent<engine::ui::Image>()->color = {0.95f, 0.75f, 0.2f, 1.0f};
    MakeLabel(byAd->transform(), "Caption", "AD", {0.5f, 0.5f}, {30, 22}, {0, 0}, 14)->raycastTarget = false;
    goal->byPassIcon = byAd;
    auto* button = row->AddComponent<engine::ui::Button>();
    engine::Ref<ChallengeAchievementRow> self(goal);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    // Off by its own flag, unlike the node, so a copy of this row has to be switched on before it
    // can be seen.
    row->SetActive(false);
    item->challengeAchievementPrefab = goal;
    return item;
}

// Builds the goal's detail panel near the bottom of the canvas and returns it hidden, with its
// texts empty.
ChallengeAchievementDetail* BuildDetail(Transform* canvas) {
    GameObject* panel = GameObject::Create("ChallengeDetail", canvas);
    PlaceRect(panel, {0.5f, 0.0f}, {600, 380}, {0, 320});
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};
    auto* detail = panel->AddComponent<ChallengeAchievementDetail>();
    Transform* t = panel->transform();
    detail->txtTitle = MakeLabel(t, "Title", "", {0.5f, 1.0f}, {440, 44}, {0, -36}, 32);
    // The goal's song by its rival's picture, beside the title.
    GameObject* picture = GameObject::Create("SongIcon", t);
    PlaceRect(picture, {0.0f, 1.0f}, {56, 56}, {48, -40});
    detail->imgIcon = picture->AddComponent<engine::ui::Image>();
    detail->imgIcon->raycastTarget = false;
    detail->txtDescription = MakeLabel(t, "Description", "", {0.5f, 1.0f}, {560, 120}, {0, -130}, 26);
    detail->txtDifficulty = MakeLabel(t, "Difficulty", "", {0.5f, 1.0f}, {560, 34}, {0, -210}, 24);
    engine::Ref<ChallengeAchievementDetail> ref(detail);
    // A play-mode tab: a small button whose child "Selected" marks the chosen one.
    auto tab = [&](const char* name, const char* caption, float x,
                   void (ChallengeAchievementDetail::*select)()) {
        auto* button = MakeTextButton(t, name, caption, {0.0f, 0.0f}, {140, 40}, {x, 140}, 18);
        GameObject* mark = GameObject::Create("Selected", button->transform());
        PlaceRect(mark, {0.5f, 0.0f}, {120, 5}, {0, 2});
        auto* bar = mark->AddComponent<engine::ui::Image>();
        bar->color = {1.0f, 0.8f, 0.2f, 1.0f};
        bar->raycastTarget = false;
        mark->SetActive(false);
        // The listener copies `ref` and `select` although the enclosing lambda captures by
        // reference: it runs long after BuildDetail has returned, when a reference to those locals
        // would dangle. The member pointer lets the four tabs share this one handler.
        button->onClick.AddListener([ref, select] {
            if (ChallengeAchievementDetail* d = ref.Get()) (d->*select)();
        });
        return button->gameObject();
    };
    // The tabs stand 145 apart and are 140 wide, which leaves gaps of 5: 80, 225, 370, 515.
    // Another tab at the same step would start beyond the 600 wide panel.
    detail->noteDownButton =
        tab("NoteDown", "NOTE DOWN", 80, &ChallengeAchievementDetail::SelectNoteDownMode);
    detail->noteUpButton = tab("NoteUp", "NOTE UP", 225, &ChallengeAchievementDetail::SelectNoteUpMode);
    detail->tilesHopButton =
        tab("TilesHop", "TILES HOP", 370, &ChallengeAchievementDetail::SelectTilesHopMode);
    detail->shootingGameButton =
        tab("Shooting", "SHOOTING", 515, &ChallengeAchievementDetail::SelectShootingGameMode);
    detail->adsIcon = MakeLabel(t, "Ads", "AD", {1.0f, 1.0f}, {60, 30}, {-40, -30}, 20)->gameObject();
    auto* play = TextButton(t, "Play", {0.5f, 0.0f}, {240, 80}, {0, 60}, 34);
    engine::Ref<ChallengeAchievementDetail> self(detail);
    play->onClick.AddListener([self] {
        if (self) self->OnPlayButtonClicked();
    });
    panel->SetActive(false);
    return detail;
}

void BuildChallengeMap(engine::Scene&) {
    EnsureRunServices();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<MenuSceneController>();
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    BuildChallengeScreen(root);
}

// A challenge game: the style's game scene with its challenge controller, the listener that judges
// the live records, and the requirement's live progress under the HUD's time bar.
void BuildChallengeGame(GameMode style, const GameSceneKit& kit) {
    // The listeners are created before the canvas is looked up, so a scene without one still gets
    // its event handler and live update; what it lacks is the progress text, and the log says so.
    EnsureRunServices();
    BuildGameSceneWith(style, kit);
    GameObject* listeners = GameObject::Create("ChallengeListeners");
    listeners->AddComponent<ChallengeEventHandler>();
    auto* live = listeners->AddComponent<ChallengeGameLiveUpdate>();
    // Found by name, so the canvas made by BuildGameSceneWith has to be called "Canvas" and has to
    // exist by now.
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) {
        ENGINE_LOG_ERROR("challenge game: no canvas for the requirement's progress");
        return;
    }
    engine::ui::Text* text =
        MakeLabel(canvas->transform(), "ChallengeProgress", "", {0.5f, 1.0f}, {640, 100}, {0, -215}, 28);
    // The label lies over the playfield, so it must not take touches meant for the game.
    text->raycastTarget = false;
    live->txtChallengeGameInformation = engine::Ref<engine::ui::Text>(text);
}

// The falling-note kit sets nothing but the controller factory and leaves the kit's other fields
// at their defaults. It is a function-local static, built on the first call, so the returned
// reference stays valid for later scene loads.
const GameSceneKit& FallingChallengeKit() {
    static const GameSceneKit kit{.controller = [](GameObject& go) -> GameController* {
        return go.AddComponent<ChallengeGameController>();
    }};
    return kit;
}
} // namespace

// Puts the controller on `host` itself, so the host must belong to a canvas and should not already
// carry a challenge screen.
ChallengeController* BuildChallengeScreen(GameObject* host) {
    Transform* t = host->transform();
    MakeLabel(t, "Title", "Challenges", {0.5f, 1.0f}, {600, 80}, {0, -60}, 52);
    // The map takes the whole screen between the title and the banner's strip, so a tall display
    // shows as much of the road as it has room for.
    constexpr float MAP_TOP = 120.0f;
    constexpr float MAP_HEIGHT = LAYOUT_HEIGHT - BANNER_ROOM - MAP_TOP;
    GameObject* view = GameObject::Create("MapView", t);
    PlaceRect(view, {0.5f, 1.0f}, {620, MAP_HEIGHT}, {0, TopOffsetAboveBanner(MAP_HEIGHT)});
    // Fully transparent, so nothing is drawn, but its raycast flag is left alone, unlike the
    // decorative images above, so that drags between the nodes can still reach the scroll view.
    view->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    engine::ui::ScrollView* scroll = MakeVerticalScroll(view, {0, MAP_HEIGHT});
    // The 10 by 10 rectangle is a point to place nodes from, 80 below the top of the content, not
    // the area they cover.
    GameObject* map = GameObject::Create("RoadMap", scroll->content->transform());
    PlaceRect(map, {0.5f, 1.0f}, {10, 10}, {0, -80});
    // Being inactive, this parent hides the node template without touching the node's own flag.
    GameObject* templates = GameObject::Create("Templates", t);
    templates->SetActive(false);
    auto* controller = host->AddComponent<ChallengeController>();
    // The references are filled in after AddComponent, so the controller cannot count on them in
    // code that runs while it is being added.
    controller->rootContainer = map;
    controller->scrollContainer = engine::Ref<engine::ui::ScrollView>(scroll);
    controller->singleChallengePrefab = BuildNode(templates->transform());
    controller->challengeAchievementDetail = BuildDetail(t);
    auto* back = TextButton(t, "Back", {0.0f, 1.0f}, {140, 70}, {90, -60});
    engine::Ref<ChallengeController> self(controller);
    back->onClick.AddListener([self] {
        if (self) self->OnBack();
    });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    return controller;
}

// Call this before loading one of these scenes by name. The lambdas run when their scene loads, so
// the kits are fetched then and not here. Style and kit go into the same game scene and have to
// match: FreePlayNoteUp, for example, goes with NoteUpChallengeSceneKit.
void RegisterChallengeScenes() {
    engine::SceneManager::Register(SCENE_CHALLENGE_MAP, BuildChallengeMap);
    engine::SceneManager::Register(SceneNames::SCENE_GAME_CHALLENGE, [](engine::Scene&) {
        BuildChallengeGame(GameMode::FreePlay, FallingChallengeKit());
    });
    engine::SceneManager::Register(SceneNames::SCENE_GAME_CHALLENGE_NOTE_UP, [](engine::Scene&) {
        BuildChallengeGame(GameMode::FreePlayNoteUp, NoteUpChallengeSceneKit());
    });
    engine::SceneManager::Register(SceneNames::SCENE_GAME_CHALLENGE_TILES_HOP, [](engine::Scene&) {
        BuildChallengeGame(GameMode::TilesHopFreePlay, TilesHopChallengeSceneKit());
    });
    engine::SceneManager::Register(SceneNames::SCENE_GAME_CHALLENGE_SHOOTING_GAME, [](engine::Scene&) {
        BuildChallengeGame(GameMode::FreePlayShottingGame, ShootingChallengeSceneKit());
    });
}

} // namespace game
