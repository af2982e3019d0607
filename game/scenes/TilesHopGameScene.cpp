/*
 * Turns the common game scene into the tile-hopping mode. Two kits supply the controller and the
 * music controller, and share BuildTrack as the step that extends the scene. BuildTrack hides the
 * falling-note parts, divides the picture among several cameras, builds the ball, road, scenery
 * and the inactive templates, and then links player, generator, manager and controller to one
 * another. Whatever has to travel with the ball hangs below the "Player" object. The layer names
 * set by the builders have to agree with the masks given to the player at the end.
 */
#include "game/scenes/TilesHopGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/PerspectiveCamera.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/WorldQuad.h"
#include "engine/phys/Collider3D.h"
#include "engine/phys/PhysicsLayers.h"
#include "engine/phys/Rigidbody3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/tileshop/LevelGenerator.h"
#include "game/modes/tileshop/Platform.h"
#include "game/modes/tileshop/Player.h"
#include "game/modes/tileshop/TilesHopChallengeGameController.h"
#include "game/modes/tileshop/TilesHopGameController.h"
#include "game/modes/tileshop/TilesHopGameManager.h"
#include "game/modes/tileshop/TilesHopGameUI.h"
#include "game/modes/tileshop/TilesHopMusicController.h"
#include "game/modes/tileshop/TilesHopStarProgress.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/effects/MotionLoops.h"
#include "game/presentation/effects/RoundRingEffect.h"
#include "game/presentation/tileshop/AudioProcessor.h"
#include "game/presentation/tileshop/GameTheme.h"
#include "game/presentation/tileshop/SpectrumEffects.h"
#include "game/presentation/tileshop/Star.h"
#include "game/scenes/SceneBuilding.h"

namespace game {

namespace {

using engine::gfx::QuadFacing;
using engine::gfx::WorldQuad;
using engine::phys::PhysicsLayers;

constexpr const char* TRACK_SPRITES = "sprites/ui/";
// The camera rides above and behind the ball, looking down the track.
constexpr engine::Vec3 CAMERA_OFFSET{0, 8.5f, -10.5f};
// Drops 0.55 for each unit forward, a downward tilt of about 29 degrees.
constexpr engine::Vec3 CAMERA_LOOK{0, -0.55f, 1};
// Wide enough for the outer lanes beside the ball on a portrait screen.
constexpr float CAMERA_FIELD_OF_VIEW = 70.0f;
// Shared by the tile's picture and its collider, so the ball lands on just the area that is seen.
constexpr float PLATFORM_SIZE = 1.8f;
constexpr float ROAD_WIDTH = 11.0f;
// Seven pieces of this length give a road 70 units long.
constexpr float ROAD_PIECE = 10.0f;
constexpr int ROAD_PIECES = 7;
// The stage shows through the upper part of the screen, above the track's horizon.
constexpr float STAGE_WINDOW_SHARE = 0.42f;
constexpr engine::Color SPECTRUM_BAR_COLOR{0.35f, 0.95f, 1.0f, 1.0f};

// The position is local to the parent; without a parent it is the world position.
engine::GameObject* At(const std::string& name, engine::Vec3 position, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// An empty sprite name leaves the picture unset, as for the platform's icon and the plain spectrum
// bars. Otherwise the name is taken below TRACK_SPRITES.
WorldQuad* Quad(engine::GameObject* go, const std::string& sprite, engine::Vec2 size, QuadFacing facing,
                engine::Color color = engine::Color::White()) {
    auto* quad = go->AddComponent<WorldQuad>();
    if (!sprite.empty()) quad->sprite = LoadSprite(TRACK_SPRITES + sprite);
    quad->size = size;
    quad->facing = facing;
    quad->color = color;
    return quad;
}

engine::phys::Collider3D* Box(engine::GameObject* go, engine::Vec3 size, engine::Vec3 center = {}) {
    auto* box = go->AddComponent<engine::phys::Collider3D>();
    box->size = size;
    box->center = center;
    return box;
}

// A platform: the themed tile, its note icon a little above it, the box the ball lands on.
engine::GameObject* BuildPlatform(engine::Transform* track, const std::string& name, bool moving) {
    engine::GameObject* go = At(name, {}, track);
    // This is a template, kept inactive so that it is neither seen nor landed on itself.
    go->SetActive(false);
    // Has to match the layer in the player's platformLayer mask, or the ball would not find the
    // tile.
    go->layer = PhysicsLayers::NameToLayer("Platform");
    if (moving) go->tag = "Moving";
    auto* platform = go->AddComponent<TilesHop::Platform>();
    platform->meshRenderer = Quad(go, "tile.png", {PLATFORM_SIZE, PLATFORM_SIZE}, QuadFacing::FLAT);
    engine::GameObject* icon = At("Icon", {}, go->transform());
    WorldQuad* iconQuad = Quad(icon, "", {1.2f, 1.2f}, QuadFacing::FLAT);
    iconQuad->offset = {0, 0.23f, 0};
    // Larger biases lie further back and negative ones come forward, so the icon is drawn over its
    // own tile.
    iconQuad->depthBias = -0.05f;
    platform->sprite = iconQuad;
    // The box is 0.2 high and centred at -0.1, which puts its top at y 0, level with the flat
    // tile.
    Box(go, {PLATFORM_SIZE, 0.2f, PLATFORM_SIZE}, {0, -0.1f, 0});
    if (moving) go->AddComponent<MovingLoop>();
    return go;
}

// The plate under a platform: unseen until a fall flashes it.
engine::GameObject* BuildPlate(engine::Transform* track) {
    engine::GameObject* go = At("PlatformBack", {}, track);
    go->SetActive(false);
    // A layer of its own lets the player test for plates and platforms separately, through
    // platformBackLayer and platformLayer.
    go->layer = PhysicsLayers::NameToLayer("PlatformBack");
    auto* plate = go->AddComponent<TilesHop::Platform>();
    plate->themed = false;
    // The colour's alpha of 0 is what hides the plate at rest; the positive bias below keeps it
    // behind the platform's tile once it does show.
    WorldQuad* surface = Quad(go, "road.png", {2.0f, PLATFORM_SIZE}, QuadFacing::FLAT, {1, 0.25f, 0.3f, 0});
    surface->depthBias = 0.05f;
    plate->meshRenderer = surface;
    return go;
}

// A ring lying on the track that grows and fades.
engine::GameObject* BuildRing(engine::Transform* track, const std::string& name, float seconds) {
    engine::GameObject* go = At(name, {}, track);
    go->SetActive(false);
    Quad(go, "ring.png", {1, 1}, QuadFacing::FLAT);
    go->AddComponent<RoundRingEffect>()->time_ = seconds;
    return go;
}

engine::GameObject* BuildStar(engine::Transform* track) {
    engine::GameObject* go = At("Star", {}, track);
    go->SetActive(false);
    go->layer = PhysicsLayers::NameToLayer("Collectible");
    Quad(go, "icon_star.png", {1.1f, 1.1f}, QuadFacing::BILLBOARD);
    // Taller than the 1.1 picture: the box reaches 1 unit above and below the star's centre, so a
    // ball in mid-hop can still touch it.
    Box(go, {1.2f, 2.0f, 1.2f});
    // The burst ring hangs on the track and not on the star, so hiding the star does not hide the
    // ring with it.
    go->AddComponent<Star>()->collectedEffect = BuildRing(track, "StarBurst", 0.6f);
    return go;
}

// A row of spectrum bars standing across the far end of the track, carried along with the ball, and
// the analyser that hears the song for them.
void BuildSpectrumBars(engine::Transform* ballRoot) {
    // Sets both the analyser's band count and the number of bars, which keeps one bar for each
    // band.
    constexpr int BARS = 16;
    constexpr float SPACING = 1.4f, AHEAD = 26.0f;
    At("AudioProcessor", {})->AddComponent<AudioProcessor>()->bandCount = BARS;
    engine::GameObject* row = At("SpectrumEffects", {0, -0.3f, AHEAD}, ballRoot);
    auto* bars = row->AddComponent<SpectrumEffects>();
    bars->height = 3.0f;
    bars->width = 0.9f;
    for (int i = 0; i < BARS; ++i) {
        // Centres the row: bar 0 stands at (0 - 7.5) * 1.4 = -10.5 and bar 15 at 10.5.
        const float x = (static_cast<float>(i) - (BARS - 1) * 0.5f) * SPACING;
        engine::GameObject* bar = At("SpectrumBar" + std::to_string(i), {x, 0, 0}, row->transform());
        // At rest a bar is all but flat; its picture stands on the bar's foot as it grows.
        bar->transform()->SetLocalScale({bars->width, 0.0f, bars->width});
        // The picture is 1 high and centred at 0.5 in the bar's own space, so its foot stays at 0.
        // With the bar scaled to 2 in height it spans 0 to 2.
        WorldQuad* quad = Quad(At("Cube", {0, 0.5f, 0}, bar->transform()), "", {1, 1}, QuadFacing::UPRIGHT,
                               SPECTRUM_BAR_COLOR);
        quad->depthBias = 500.0f; // behind the platforms and the ball, over the road
        // Added from left to right, so an index in cubeList is also the bar's place in the row.
        bars->cubeList.emplace_back(bar);
    }
}

// The mode's own HUD, between the time bar and the stage: the score as a big number, the song's
// progress bar with its three stars, and the loading line shown until play begins.
void BuildTilesHopHud() {
    constexpr float BAR_WIDTH = 420.0f;
    // The canvas is looked up by name, so it has to exist already; without one the mode runs with
    // no HUD of its own.
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    engine::GameObject* root = engine::GameObject::Create("TilesHopGameUI", canvas->transform());
    PlaceRect(root, {0.5f, 1.0f}, {640, 150}, {0, -225});
    auto* hud = root->AddComponent<TilesHop::GameUI>();
    // The HUD is given the same width as the bar's background, so a full fill ends where the
    // background does.
    hud->progressWidth = BAR_WIDTH;
    engine::ui::Text* score =
        MakeLabel(root->transform(), "TilesHopScore", "0", {0.5f, 1.0f}, {300, 70}, {0, -35}, 60);
    score->raycastTarget = false;
    hud->scoreText = score;
    engine::ui::Image* back =
        MakePicture(root->transform(), "ProgressBack", {0.5f, 1.0f}, {BAR_WIDTH, 14}, {0, -100});
    back->preserveAspect = false;
    back->color = {0.1f, 0.1f, 0.16f, 0.85f};
    engine::GameObject* fill = engine::GameObject::Create("ProgressStar", back->transform());
    // The fill starts with zero width. Its anchor and pivot are both on the left edge, so widening
    // it extends the bar to the right and leaves the start in place.
    engine::ui::RectTransform* fillRect = PlaceRect(fill, {0.0f, 0.5f}, {0, 14});
    fillRect->SetPivot({0.0f, 0.5f});
    auto* fillImage = fill->AddComponent<engine::ui::Image>();
    fillImage->color = {1.0f, 0.85f, 0.25f, 1.0f};
    fillImage->raycastTarget = false;
    hud->progressStar = fill;
    // Pointers to the HUD's three separate fields, so one loop can build the stars and assign
    // them.
    engine::Ref<engine::GameObject>* stars[] = {&hud->star1, &hud->star2, &hud->star3};
    for (int i = 0; i < 3; ++i) {
        // Puts the stars at the ends of the bar's thirds, counted from its centre: 420 * 1/3 - 210
        // = -70, then 70, then 210 at the very end.
        const engine::Vec2 at{BAR_WIDTH * (static_cast<float>(i) + 1.0f) / 3.0f - BAR_WIDTH * 0.5f, -100};
        // The star's unlit place, under the star that lights.
        engine::ui::Image* slot =
            MakePicture(root->transform(), "StarSlot" + std::to_string(i + 1), {0.5f, 1.0f}, {40, 40}, at);
        slot->sprite = LoadSprite("sprites/ui/icon_star.png");
        slot->color = {0.3f, 0.3f, 0.38f, 0.9f};
        // Made after its slot and at the same place, so the lit star covers the dim one whenever
        // it is shown.
        engine::ui::Image* star =
            MakePicture(root->transform(), "Star" + std::to_string(i + 1), {0.5f, 1.0f}, {40, 40}, at);
        star->sprite = LoadSprite("sprites/ui/icon_star.png");
        *stars[i] = star->gameObject();
    }
    engine::ui::Text* loading =
        MakeLabel(root->transform(), "TilesHopLoading", "Loading...", {0.5f, 1.0f}, {400, 40}, {0, -135}, 26);
    loading->raycastTarget = false;
    hud->loadingTextObj = loading->gameObject();
    // The feed sits on the HUD's own object and reaches the HUD through gameUI.
    auto* feed = root->AddComponent<TilesHop::TilesHopStarProgress>();
    feed->gameUI = hud;
}

// The extension step of both kits. It expects the common scene to be built already, as it reads
// the controller's tap row, HUD, main camera and background. A controller of another type leaves
// the scene unchanged.
void BuildTrack(GameController& base) {
    auto* gcp = dynamic_cast<TilesHop::TilesHopGameController*>(&base);
    if (!gcp) return;
    TilesHop::TilesHopGameController& gc = *gcp;
    // The falling-note receptors have no place here.
    if (engine::GameObject* row = gc.tTapArea.Get()) row->SetActive(false);
    // The references are cleared in the controller and in the HUD as well, so neither goes on
    // working with the hidden row.
    gc.tapAreaController = {};
    if (GameUI* hud = gc.gameUI.Get()) hud->tTapArea = {};

    // The stage shows through a window at the top of the screen, above the horizon.
    if (engine::gfx::Camera* camera = gc.mainCamera.Get()) {
        // Half the height of the view. With a size of 10 and the camera at y 0, the mask is
        // centred at 5.8 and 8.4 high, so it spans 1.6 to 10, the upper 42 percent of the screen.
        const float size = camera->orthographicSize;
        engine::GameObject* mask = At("StageWindow", {0, size * (1.0f - STAGE_WINDOW_SHARE), 0});
        auto* window = mask->AddComponent<engine::gfx::SpriteMask>();
        window->size = {200.0f, size * 2.0f * STAGE_WINDOW_SHARE};
        gc.stageMask = window;
        // The stage's videos have a camera of their own, drawn first: they fill the view behind
        // the stage's window and the track. The main camera leaves them out and keeps what is below.
        const std::uint32_t videoLayer = engine::phys::PhysicsLayers::Bit(
            engine::phys::PhysicsLayers::NameToLayer(TilesHop::TilesHopGameController::STAGE_VIDEO_LAYER));
        // A child of the main camera, so the video view moves along with it.
        engine::GameObject* videoView = At("StageVideoCamera", {}, camera->transform());
        auto* videoCamera = videoView->AddComponent<engine::gfx::Camera>();
        videoCamera->orthographicSize = size;
        videoCamera->backgroundColor = camera->backgroundColor;
        // One depth lower, so the videos are drawn before the main camera's picture.
        videoCamera->depth = camera->depth - 1;
        videoCamera->cullingMask = videoLayer;
        // Takes the video layer away from the main camera, or the videos would be drawn a second
        // time over the stage.
        camera->cullingMask &= ~videoLayer;
        // Clearing here would wipe out the video picture that was just drawn underneath.
        camera->clearFlags = engine::gfx::CameraClearFlags::NOTHING;
    }

    engine::GameObject* track = At("Track", {});
    // This object carries the ground, the road and the spectrum bars along the track. The ball is
    // a child of its own, so a hop lifts the ball without lifting the rest.
    engine::GameObject* root = At("Player", {}, track->transform());
    auto* ball = root->AddComponent<TilesHop::Player>();
    auto* body = root->AddComponent<engine::phys::Rigidbody3D>();
    engine::GameObject* sphere = At("Ball", {}, root->transform());
    sphere->tag = "Player";
    // The tag and layer go on the sphere because it has the collider. The layer name comes from
    // Star, so the two cannot drift apart.
    sphere->layer = PhysicsLayers::NameToLayer(Star::PLAYER_LAYER);
    // Drawn facing the camera, stretched along the way it moves.
    WorldQuad* ballQuad = Quad(sphere, "ball.png", {1, 1}, QuadFacing::ALONG, {1, 1, 1, 1});
    // Lifts the 1-unit picture by half its height, so the ball rests on the surface at y 0 instead
    // of sinking into it.
    ballQuad->offset = {0, 0.5f, 0};
    ballQuad->depthBias = -0.2f;
    auto* sphereCollider = sphere->AddComponent<engine::phys::Collider3D>();
    sphereCollider->shape = engine::phys::ColliderShape::SPHERE;
    // The ground the steering ray hits, carried along with the ball.
    engine::GameObject* ground = At("Ground", {0, -0.5f, 0}, root->transform());
    ground->layer = PhysicsLayers::NameToLayer("Ground");
    // The ground's top is at y -0.45, below the platform boxes, which end at -0.2. Its 400 by 400
    // size lets steering rays far from the ball still hit it.
    Box(ground, {400, 0.1f, 400});

    engine::GameObject* cameraObject = At("TrackCamera", CAMERA_OFFSET);
    auto* view = cameraObject->AddComponent<engine::gfx::PerspectiveCamera>();
    // Only a direction is given; the position comes from CAMERA_OFFSET above and is later tied to
    // the ball through cameraOffset.
    view->lookDirection = CAMERA_LOOK;
    view->depth = 1;
    view->fieldOfView = CAMERA_FIELD_OF_VIEW;
    view->farClipPlane = 120;

    auto* theme = At("GameTheme", {})->AddComponent<GameTheme>();
    for (int i = 0; i < ROAD_PIECES; ++i) {
        // The centres lie at z = -5, 5 and so on up to 55, so the pieces join without gaps from 10
        // behind the ball to 60 ahead.
        engine::GameObject* piece =
            At("Road" + std::to_string(i), {0, -0.3f, ROAD_PIECE * (static_cast<float>(i) + 0.5f) - 10.0f},
               root->transform());
        WorldQuad* quad =
            Quad(piece, "road.png", {ROAD_WIDTH, ROAD_PIECE}, QuadFacing::FLAT, {1, 1, 1, 0.4f});
        quad->depthBias = 1000.0f; // always under the track
        theme->roadShaderList.emplace_back(quad);
        for (float side : {-1.0f, 1.0f}) {
            // The rails are centred at x = 5.7 on both sides and are 0.4 wide, so their inner
            // edges meet the road's edge at 5.5.
            engine::GameObject* rail =
                At("Rail", {side * (ROAD_WIDTH * 0.5f + 0.2f), -0.25f, 0}, piece->transform());
            WorldQuad* railQuad = Quad(rail, "road.png", {0.4f, ROAD_PIECE}, QuadFacing::FLAT);
            // One less than the road's bias: the rails lie over the road but still behind the bars
            // and platforms.
            railQuad->depthBias = 999.0f;
            theme->bgList.emplace_back(rail);
        }
    }

    BuildSpectrumBars(root->transform());

    auto* generator = At("LevelGenerator", {}, track->transform())->AddComponent<TilesHop::LevelGenerator>();
    // The generator gets inactive templates here. They hang under the track, not under the player,
    // so they do not travel with the ball.
    generator->platformTemplate = BuildPlatform(track->transform(), "Platform", false);
    generator->movingPlatformTemplate = BuildPlatform(track->transform(), "MovingPlatform", true);
    generator->platformBackTemplate = BuildPlate(track->transform());
    generator->starPrefab = BuildStar(track->transform());
    generator->player = ball;
    generator->gameController = &gc;

    ball->gameController = &gc;
    ball->levelGenerator = generator;
    // These masks have to name the same layers as the builders above; a name changed on one side
    // alone would leave the ball missing its ground, tiles or plates.
    ball->groundLayer = PhysicsLayers::GetMask({"Ground"});
    ball->platformLayer = PhysicsLayers::GetMask({"Platform"});
    ball->platformBackLayer = PhysicsLayers::GetMask({"PlatformBack"});
    // The hop applies to the sphere, while the body next line belongs to the object that carries
    // it.
    ball->jumpingPart = sphere;
    ball->ballBody = body;
    ball->mainCamera = view;
    // The same offset the camera was placed with, so following a ball at the origin starts without
    // a jump.
    ball->cameraOffset = CAMERA_OFFSET;

    auto* manager = At("TilesHopGameManager", {})->AddComponent<TilesHop::TilesHopGameManager>();
    manager->player = ball;
    manager->levelGenerator = generator;
    manager->gameTheme = theme;
    manager->ringTemplate = BuildRing(track->transform(), "RoundRing", 0.5f);
    manager->gameController = &gc;
    // Takes the background as it is at this moment, so the controller's background has to be set
    // before the scene is extended.
    manager->mapObject = gc.background;

    // The links back to the controller come last, when player and manager are fully connected.
    gc.player = ball;
    gc.manager = manager;
    BuildTilesHopHud();
}

} // namespace

// The kit is built on the first call and lives as long as the program, so callers may keep the
// reference.
const GameSceneKit& TilesHopSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<TilesHop::TilesHopGameController>();
        },
        .music = [](engine::GameObject& go) -> MusicController* {
            return go.AddComponent<TilesHop::TilesHopMusicController>();
        },
        .extend = BuildTrack,
    };
    return kit;
}

// Differs from the plain kit in its controller alone; music and track are shared, so a change in
// BuildTrack affects both modes.
const GameSceneKit& TilesHopChallengeSceneKit() {
    static const GameSceneKit kit{
        .controller = [](engine::GameObject& go) -> GameController* {
            return go.AddComponent<TilesHopChallengeGameController>();
        },
        .music = [](engine::GameObject& go) -> MusicController* {
            return go.AddComponent<TilesHop::TilesHopMusicController>();
        },
        .extend = BuildTrack,
    };
    return kit;
}

} // namespace game
