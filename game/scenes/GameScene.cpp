// The game scenes: one song played, one scene for each game scene of the mode table whose game
// controller exists, held the row's way (portrait 1080 x 1920, landscape 1920 x 1080) and built with
// the row's controller. It builds what the game controller works with and wires it the way a scene
// editor would:
//   world   camera, stage root, note container, lane spawn points, bottom and top lines, the
//           receptor row, inactive note, touch-effect and judgement-text templates, the music
//           controller and player (the stage's characters carry their own art)
//   HUD     score information line, the song's time bar, the count before play, health bar,
//           pause screen
//
// Lanes sit 1.6 world units apart (one note box); notes appear just below the HUD's info line and
// fall to the receptor row, whose height the controller sets from the player's setting.

#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameSettingsLink.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/MusicTimeBar.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/RevivalOfferPanel.h"
#include "game/gameplay/RewardFullAutoShow.h"
#include "game/gameplay/TapAreaController.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/modes/landscape/LandscapeGameController.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/TouchEffect.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/voice/PianoSoundController.h"
#include "game/presentation/widgets/FpsCounter.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/progression/rewards/LuckyStarItem.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/CharacterTestGameScene.h"
#include "game/scenes/CharacterTestV2GameScene.h"
#include "game/scenes/DeveloperToolsBuilding.h"
#include "game/scenes/DuelGameScene.h"
#include "game/scenes/GameSceneKit.h"
#include "game/scenes/HealthBarBuilding.h"
#include "game/scenes/LuckyStarBoostBuilding.h"
#include "game/scenes/NoteUpGameScene.h"
#include "game/scenes/ReceptorRowBuilding.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SettingsScenes.h"
#include "game/scenes/SkillBarBuilding.h"
#include "game/scenes/ShootingGameScene.h"
#include "game/scenes/TilesHopGameScene.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/results/GameCounter.h"
#include "game/screens/results/GameOverController.h"
#include "game/songs/LevelController.h"
#include "game/songs/MusicController.h"
#include "game/songs/MusicPlayer.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace game {
namespace {

constexpr std::array<const char*, 4> LANE_NAMES = {"left", "down", "up", "right"};
constexpr float LANE_SPACING = 1.6f;
constexpr float LINE_DISTANCE = 7.0f;
// The HUD's info line at the top of the screen, in the canvas's reference pixels.
constexpr engine::Vec2 INFO_SIZE{620, 110};
constexpr float INFO_CENTRE_BELOW_TOP = 70;
constexpr float LANDSCAPE_INFO_WIDTH = 1080;
// Notes appear whole just below it, this far apart (world units).
constexpr float INFO_GAP = 0.05f;
constexpr int HOLD_ORDER = 18;
constexpr int NOTE_ORDER = 20;
// Arrows and receptors are drawn a little narrower than a lane, so that neighbours do not touch.
constexpr float ARROW_PIXELS_PER_UNIT = 125.0f;

float LaneX(int lane) {
    return (static_cast<float>(lane) - 1.5f) * LANE_SPACING;
}

// Landscape play: the camera's half-height, and the two tap areas a quarter of the view in from
// either side (area 1 on the left).
constexpr float LANDSCAPE_CAMERA_SIZE = 5.0f;
constexpr float LANDSCAPE_AREA_X = LANDSCAPE_CAMERA_SIZE * (1920.0f / 1080.0f) * 0.5f;

// Height of the lane spawn points: a note's top edge there lies just below the info line. The
// canvas and the camera are both fitted to the screen's width, so the line's depth below the top
// edge converts at the ratio of the camera's width to the canvas's reference width.
float SpawnHeight(float cameraSize, float aspect, float referenceWidth) {
    constexpr float NOTE_ART_PIXELS = 160; // the arrow images, drawn at ARROW_PIXELS_PER_UNIT
    const float unitsPerPixel = 2.0f * cameraSize * aspect / referenceWidth;
    const float infoBottom = cameraSize - (INFO_CENTRE_BELOW_TOP + INFO_SIZE.y * 0.5f) * unitsPerPixel;
    return infoBottom - INFO_GAP - 0.5f * NOTE_ART_PIXELS / ARROW_PIXELS_PER_UNIT;
}

std::string NotePath(const char* kind, int lane) {
    return std::string("sprites/notes/") + kind + LANE_NAMES[static_cast<std::size_t>(lane)] + ".png";
}

engine::gfx::SpriteRenderer* AddSprite(engine::GameObject* go, engine::gfx::Sprite sprite, int order) {
    auto* renderer = go->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::GameObject* At(const std::string& name, engine::Vec3 position, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// --- World -------------------------------------------------------------------------------------

engine::Vec2 ReferenceScreen(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LANDSCAPE ? engine::Vec2{1920, 1080} : engine::Vec2{1080, 1920};
}

engine::gfx::Camera* BuildCamera(ScreenOrientation orientation) {
    engine::GameObject* go = At("Main Camera", {0, 0, -10});
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::gfx::Camera>();
    // Authored for the reference screen, so that fitting the stage changes nothing there.
    const engine::Vec2 screen = ReferenceScreen(orientation);
    camera->orthographicSize = orientation == ScreenOrientation::LANDSCAPE
                                   ? LANDSCAPE_CAMERA_SIZE
                                   : GameConfig::CAMERA_DEFAULT_WIDTH / (screen.x / screen.y);
    camera->backgroundColor = engine::Color(0.07f, 0.06f, 0.12f);
    return camera;
}

// The receptor row: one sprite per lane, its states' sprites, and the row's receptor controller.
engine::GameObject* BuildTapArea(TapAreaController*& controller, const std::string& name = "TapArea",
                                 float laneOffset = 0.0f) {
    return BuildReceptorRow(controller, name, laneOffset, "");
}

// A short note: the box is scaled by BOX_SIZE, so its arrow is drawn at 1 / BOX_SIZE of the size
// a hold's arrow has.
engine::GameObject* BuildShortNoteTemplate(engine::Transform* holder) {
    engine::GameObject* go = At("BoxSquare", {}, holder);
    auto* box = go->AddComponent<BoxBase>();
    const float unit = ARROW_PIXELS_PER_UNIT * GameConfig::BOX_SIZE;
    for (int lane = 0; lane < 4; ++lane) {
        box->iconSpriteList.push_back(LoadSprite(NotePath("note_", lane), {0.5f, 0.5f}, unit));
        box->iconSpriteListOpponent.push_back(LoadSprite(NotePath("op_note_", lane), {0.5f, 0.5f}, unit));
    }
    box->icon = AddSprite(At("icon", {}, go->transform()), box->iconSpriteList.front(), NOTE_ORDER);
    return go;
}

// A hold note: the arrow at full size, the hold line stretched over the hold's height and its end
// cap kept at its own size at the line's far end.
engine::GameObject* BuildLongNoteTemplate(engine::Transform* holder) {
    engine::GameObject* go = At("BoxSquareLong", {}, holder);
    auto* box = go->AddComponent<BoxBase>();
    for (int lane = 0; lane < 4; ++lane) {
        box->iconSpriteList.push_back(
            LoadSprite(NotePath("note_", lane), {0.5f, 0.5f}, ARROW_PIXELS_PER_UNIT));
        box->iconSpriteListOpponent.push_back(
            LoadSprite(NotePath("op_note_", lane), {0.5f, 0.5f}, ARROW_PIXELS_PER_UNIT));
        box->lineSpriteList.push_back(LoadSprite(NotePath("hold_body_", lane), {0.5f, 0.0f}));
        box->lineSpriteListOpponent.push_back(LoadSprite(NotePath("op_hold_body_", lane), {0.5f, 0.0f}));
        box->lineEndSpriteList.push_back(LoadSprite(NotePath("hold_end_", lane), {0.5f, 1.0f}));
        box->lineEndSpriteListOpponent.push_back(LoadSprite(NotePath("op_hold_end_", lane), {0.5f, 1.0f}));
    }
    box->icon = AddSprite(At("icon", {}, go->transform()), box->iconSpriteList.front(), NOTE_ORDER);
    engine::GameObject* line = At("line", {}, go->transform());
    box->lineObj = line;
    box->line = AddSprite(At("piece", {}, line->transform()), box->lineSpriteList.front(), HOLD_ORDER);
    engine::GameObject* end = At("end", {0, 1, 0}, line->transform());
    // The cap's scale flips it upwards; the half turn keeps its rounded side at the far end.
    end->transform()->SetLocalRotation(180.0f);
    box->lineEnd = AddSprite(end, box->lineEndSpriteList.front(), HOLD_ORDER);
    line->SetActive(false);
    return go;
}

// --- HUD ---------------------------------------------------------------------------------------

engine::ui::Image* Picture(engine::Transform* parent, const std::string& name, engine::gfx::Sprite sprite,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

HealthBar* BuildHealthBar(engine::Transform* canvas, HealthBar* (*addBar)(engine::GameObject&)) {
    return BuildHealthBarObject(canvas, DefaultHealthBarLook(), addBar);
}

// The frame counter in the top-left corner; the player's settings show or hide it.
void BuildFpsCounter(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("FpsCounter", canvas);
    PlaceRect(go, {0.0f, 1.0f}, {220, 30}, {120, -20});
    auto* counter = go->AddComponent<FpsCounter>();
    counter->_fpsText = MakeLabel(go->transform(), "Text", "", {0.5f, 0.5f}, {220, 30}, {0, 0}, 20);
}

// A slim bar under the information line that fills as the song plays, the time left beside it.
MusicTimeBar* BuildTimeBar(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("TimeBar", canvas);
    PlaceRect(go, {0.5f, 1.0f}, {440, 18}, {-40, -140});
    auto* bar = go->AddComponent<MusicTimeBar>();
    engine::GameObject* track = engine::GameObject::Create("Track", go->transform());
    PlaceRect(track, {0.5f, 0.5f}, {440, 18});
    auto* slider = track->AddComponent<engine::ui::Slider>();
    slider->interactable = false;
    Picture(track->transform(), "Frame", LoadSprite("sprites/healthbar/background.png"), {0.5f, 0.5f},
            {440, 18});
    engine::GameObject* fill = engine::GameObject::Create("Fill", track->transform());
    slider->fillRect = engine::ui::RectTransform::Ensure(fill);
    slider->fillRect->SetSizeDelta({0, -6});
    auto* fillImage = fill->AddComponent<engine::ui::Image>();
    fillImage->sprite = LoadSprite("sprites/healthbar/fill.png");
    fillImage->color = engine::Color(0.55f, 0.75f, 1.0f);
    fillImage->raycastTarget = false;
    bar->sliderTime = slider;
    bar->txtTimeLeft = MakeLabel(go->transform(), "TimeLeft", "00:00", {1.0f, 0.5f}, {110, 40}, {70, 0}, 26);
    bar->txtTime = MakeLabel(go->transform(), "Time", "", {0.0f, 0.5f}, {110, 40}, {-70, 0}, 22);
    return bar;
}

engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return go;
}

GameUI* BuildHud(engine::Transform* canvas, GameUI* (*addHud)(engine::GameObject&)) {
    engine::GameObject* go = FullScreen("GameUI", canvas);
    GameUI* ui = addHud ? addHud(*go) : go->AddComponent<GameUI>();
    ui->textInfo =
        MakeLabel(go->transform(), "Info", "", {0.5f, 1.0f}, INFO_SIZE, {0, -INFO_CENTRE_BELOW_TOP}, 24);
    engine::GameObject* count = FullScreen("CountDown", go->transform());
    ui->gStartGameCountDown = count;
    for (const char* word : {"Go!", "Set", "Ready"}) {
        engine::ui::Text* text =
            MakeLabel(count->transform(), word, word, {0.5f, 0.5f}, {500, 140}, {0, 120}, 96);
        text->gameObject()->SetActive(false);
        ui->listCountDown.emplace_back(text->gameObject());
    }
    count->SetActive(false);
    ui->listStartGame.emplace_back(ui->textInfo->gameObject());
    return ui;
}

engine::ui::Button* MenuButton(engine::Transform* parent, const std::string& caption, engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(caption, parent);
    PlaceRect(go, {0.5f, 0.5f}, {320, 100}, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeCaption(go->transform(), caption, {320, 100}, 36);
    return button;
}

// A button anchored to the top-right corner of the HUD, `offset` from that corner (below the
// information line and the time bar, which span the width).
engine::ui::Button* CornerButton(engine::Transform* parent, const std::string& name,
                                 const std::string& caption, engine::Vec2 size, engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {1.0f, 1.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeCaption(go->transform(), caption, size, 34);
    return button;
}

// The HUD's own controls: pause (always; in the very corner, clear of a rising-note receptor row
// at the top), skip (while a stage animation runs), skip-tutorial (in the story's tutorial). They reach the
// game controller of the scene when clicked.
void BuildHudButtons(engine::Transform* canvas, GameUI* hud, PauseScreen* pause) {
    engine::ui::Button* pauseButton = CornerButton(canvas, "ButtonPause", "II", {60, 60}, {-38, -38});
    engine::Ref<PauseScreen> pauseRef(pause);
    pauseButton->onClick.AddListener([pauseRef] {
        if (PauseScreen* screen = pauseRef.Get(); screen && !screen->IsShown()) screen->Pause();
    });
    hud->buttonPause = pauseButton->gameObject();
    // The skip control stands over the story's dialogue boxes, which take every other touch.
    engine::GameObject* top = engine::GameObject::Create("HudTopCanvas");
    top->AddComponent<engine::ui::Canvas>()->sortingOrder = 25;
    AddScreenCanvasScaler(top)->referenceResolution =
        canvas->gameObject()->GetComponent<engine::ui::CanvasScaler>()->referenceResolution;
    engine::ui::Button* skip = CornerButton(top->transform(), "ButtonSkip", "Skip", {180, 80}, {-110, -300});
    skip->onClick.AddListener([] {
        if (GameController* gc = GameController::THIS.Get()) gc->SkipAnimation();
    });
    skip->gameObject()->SetActive(false);
    hud->gButtonSkip = skip->gameObject();
    engine::ui::Button* skipTutorial =
        CornerButton(canvas, "ButtonSkipTutorial", "Skip tutorial", {300, 80}, {-170, -390});
    skipTutorial->onClick.AddListener([] {
        if (GameController* gc = GameController::THIS.Get();
            gc && gc->gameState != GameState::PRE_GAME_OVER) {
            ENGINE_LOG_INFO("tutorial skipped");
            gc->NextLevel();
        }
    });
    skipTutorial->gameObject()->SetActive(false);
    hud->gButtonSkipTutorial = skipTutorial->gameObject();
}

PauseScreen* BuildPauseScreen(engine::Transform* canvas, bool landscape) {
    auto* screen = canvas->gameObject()->AddComponent<PauseScreen>();
    engine::GameObject* panel = engine::GameObject::Create("PausePanel", canvas);
    // Play, Replay and Exit stay where they always were; Settings comes under them, or beside them
    // on a landscape screen, which has no height to spare.
    PlaceRect(panel, {0.5f, 0.5f}, landscape ? engine::Vec2{880, 520} : engine::Vec2{520, 640},
              landscape ? engine::Vec2{0, 0} : engine::Vec2{0, -60});
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};
    MakeLabel(panel->transform(), "Title", "Paused", {0.5f, 1.0f}, {400, 90}, {0, -70}, 60);
    const float x = landscape ? -130.0f : 0.0f, y = landscape ? -60.0f : 0.0f;
    screen->btnResume = MenuButton(panel->transform(), "Play", {x, 110 + y});
    screen->btnReplay = MenuButton(panel->transform(), "Replay", {x, -10 + y});
    screen->btnQuit = MenuButton(panel->transform(), "Exit", {x, -130 + y});
    screen->panel = panel;
    // The settings open over the paused game and change it (receptor line, transparency, delay).
    engine::ui::Button* settings = MenuButton(panel->transform(), "Settings",
                                              landscape ? engine::Vec2{240, -70} : engine::Vec2{0, -250});
    screen->subScreen = BuildSettingsOverGame(panel, settings);
    At("GameSettingsLink", {})->AddComponent<GameSettingsLink>();
    return screen;
}

engine::GameObject* Panel(engine::Transform* parent, const std::string& name, engine::Vec2 size) {
    engine::GameObject* panel = engine::GameObject::Create(name, parent);
    PlaceRect(panel, {0.5f, 0.5f}, size);
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};
    return panel;
}

// The falling lucky star: the manager the game asks on every health loss, its controller and the
// star's template (kept inactive; each spawn copies it or reuses a finished one).
void BuildLuckyStars() {
    engine::GameObject* managerObject = At("LuckyItemManager", {});
    auto* manager = managerObject->AddComponent<LuckyItemManager>();
    engine::GameObject* controllerObject = At("LuckyStars", {}, managerObject->transform());
    auto* stars = controllerObject->AddComponent<LuckyStarItemController>();
    engine::GameObject* star = At("LuckyStar", {}, controllerObject->transform());
    star->SetActive(false);
    AddSprite(star, LoadSprite("sprites/ui/icon_star.png", {0.5f, 0.5f}, ARROW_PIXELS_PER_UNIT), 150);
    star->AddComponent<LuckyStarItem>()->activateSoundEff = "luckyStar";
    stars->itemInfo.type = LuckyItemType::LuckyStar;
    stars->itemInfo.numberItemMax = 3;
    stars->itemInfo.timeActivating = 6.0f;
    stars->itemInfo.scoreBoostRate = 1.0f;
    stars->itemInfo.isNotLoseHpWhenTouchWrong = true;
    stars->itemInfo.isNotLoseHPWhenMissNote = true;
    stars->itemInfo.itemPrefab = star;
    manager->luckyItemsController.emplace_back(stars);
    BuildLuckyStarBoost(manager);
}

// Under the title: the revives left of the run, as a count and a bar, set each time the screen
// shows.
void BuildRevivesLeft(engine::Transform* look, GameOverController& screen) {
    engine::GameObject* go = engine::GameObject::Create("RevivesLeft", look);
    PlaceRect(go, {0.5f, 0.0f}, {400, 70}, {0, 65});
    auto* counter = go->AddComponent<GameCounter>();
    counter->counterID = "revives-left";
    counter->prefixCounterText = "Revives left: ";
    counter->counterText = MakeLabel(go->transform(), "Count", "", {0.5f, 0.5f}, {400, 40}, {0, 12}, 30);
    engine::GameObject* bar = engine::GameObject::Create("Bar", go->transform());
    PlaceRect(bar, {0.5f, 0.5f}, {300, 14}, {0, -20});
    auto* fill = bar->AddComponent<engine::ui::Image>();
    fill->sprite = LoadSprite("sprites/healthbar/fill.png");
    fill->type = engine::ui::ImageType::FILLED;
    fill->color = engine::Color(1.0f, 0.45f, 0.45f);
    fill->raycastTarget = false;
    counter->progressBar = fill;
    engine::Ref<GameCounter> ref(counter);
    screen.onShown.AddListener([ref] {
        GameCounter* revives = ref.Get();
        const LevelController* level = LevelController::ins();
        if (!revives || !level) return;
        revives->maxCount = static_cast<float>(GameConfig::NUMBER_REVIVAL);
        if (const TextTranslator* texts = TextTranslator::Instance())
            revives->prefixCounterText = texts->GetCurrentLanguageTextByContentDefault("Revives left: ");
        revives->afterFixCounterText = "/" + std::to_string(GameConfig::NUMBER_REVIVAL);
        revives->SetCount(static_cast<float>(std::max(0, GameConfig::NUMBER_REVIVAL - level->numRevival)));
    });
}

// The game-over screen the HUD shows when the health runs out; it leads to the revive offer. Its
// built-in look is a title strip at the top; the middle stays clear for the player's character,
// which slides there, and for a stage's own game-over animation.
void BuildGameOverScreen(engine::Transform* canvas, GameUI* hud) {
    engine::GameObject* panel = FullScreen("GameOverPanel", canvas);
    engine::GameObject* look = Panel(panel->transform(), "Look", {620, 250});
    engine::ui::RectTransform::Ensure(look)->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    engine::ui::RectTransform::Ensure(look)->SetAnchoredPosition({0, -260});
    MakeLabel(look->transform(), "Title", "Game Over", {0.5f, 1.0f}, {560, 100}, {0, -75}, 72);
    // Hidden before its controller is added: it wakes only when the HUD shows it.
    panel->SetActive(false);
    auto* screen = panel->AddComponent<GameOverController>();
    // Drawn large: it grows in to 0.6 of this size.
    engine::GameObject* next = engine::GameObject::Create("Next", panel->transform());
    PlaceRect(next, {0.5f, 0.5f}, {520, 160}, {0, -330});
    next->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    screen->btnNext = next->AddComponent<engine::ui::Button>();
    MakeCaption(next->transform(), "Next", {520, 160}, 60);
    screen->listGameOverObject.emplace_back(look);
    BuildRevivesLeft(look->transform(), *screen);
    // The picture that slides in: a copy of the player's pose, drawn over the stage.
    engine::GameObject* picture = At("GameOverCharacter", {});
    picture->SetActive(false);
    auto* renderer = AddSprite(picture, {}, 400);
    screen->charSprite = renderer;
    hud->gGameOver = panel;
    engine::Ref<GameOverController> screenRef(screen);
    engine::Ref<engine::gfx::SpriteRenderer> pictureRef(renderer);
    hud->onPrepareGameOver = [screenRef, pictureRef](engine::anim::Animator* custom, engine::Vec3 position) {
        GameOverController* gameOver = screenRef.Get();
        if (!gameOver) return;
        gameOver->animator = engine::Ref<engine::anim::Animator>(custom);
        gameOver->charPosStart = position;
        engine::gfx::SpriteRenderer* copy = pictureRef.Get();
        GameController* gc = GameController::THIS.Get();
        MapData* stage = gc ? gc->mapData.Get() : nullptr;
        Singer* player = stage ? stage->myPlayer.Get() : nullptr;
        engine::GameObject* pose = player ? player->GetSpriteObject() : nullptr;
        auto* shown = pose ? pose->GetComponent<engine::gfx::SpriteRenderer>() : nullptr;
        if (!copy || !shown) return;
        copy->sprite = shown->sprite;
        copy->flipX = shown->flipX;
        copy->transform()->SetLocalScale(pose->transform()->lossyScale());
        // The pose is drawn where the character stands, not at its feet.
        gameOver->charPosStart = pose->transform()->position();
    };
}

// The revival offer and the automatic rewarded panel; their ads come from the ads manager.
void BuildRevivalOffer(engine::Transform* canvas, GameUI* hud) {
    engine::GameObject* panel = Panel(canvas, "RevivalOfferPanel", {620, 620});
    MakeLabel(panel->transform(), "Title", "Revive?", {0.5f, 1.0f}, {560, 90}, {0, -80}, 60);
    auto* offer = canvas->gameObject()->AddComponent<RevivalOfferPanel>();
    offer->panel = panel;
    offer->txtCountDown =
        MakeLabel(panel->transform(), "CountDown", "", {0.5f, 1.0f}, {560, 80}, {0, -170}, 52);
    offer->btnRevival = MenuButton(panel->transform(), "Watch ad (R)", {0, -20});
    offer->btnFreeRevival = MenuButton(panel->transform(), "Revive free (R)", {0, -20});
    offer->btnDecline = MenuButton(panel->transform(), "No thanks (N)", {0, -160});

    engine::GameObject* autoPanel = Panel(canvas, "RewardFullAutoShow", {620, 420});
    MakeLabel(autoPanel->transform(), "Title", "Revive with an ad in", {0.5f, 1.0f}, {560, 90}, {0, -80}, 44);
    auto* automatic = canvas->gameObject()->AddComponent<RewardFullAutoShow>();
    automatic->panel = autoPanel;
    automatic->txtCountDown =
        MakeLabel(autoPanel->transform(), "CountDown", "", {0.5f, 0.5f}, {560, 90}, {0, -20}, 60);
    automatic->onAutoRun = [] {
        if (GameController* gc = GameController::THIS.Get()) gc->Revival(false);
    };
    hud->gReplayScreen = panel;
    hud->gReplayAutoScreen = autoPanel;
    automatic->onSkip = [] {
        if (GameController* gc = GameController::THIS.Get()) gc->gameOver();
    };
}

// Tap area 2 of the landscape scene, on the right, with its own lane anchors.
void BuildSecondTapArea(LandscapeGameController& gc, float spawnY) {
    TapAreaController* receptors = nullptr;
    engine::GameObject* row = BuildTapArea(receptors, "TapArea2", LANDSCAPE_AREA_X);
    gc.tTapArea2 = row;
    gc.tapAreaController2 = receptors;
    for (int lane = 0; lane < 4; ++lane)
        gc.defaultBoxPos2.emplace_back(
            At("LaneSpawn2_" + std::to_string(lane), {LaneX(lane) + LANDSCAPE_AREA_X, spawnY, 0}));
}

// --- Scene -------------------------------------------------------------------------------------

// The game controllers a game scene can be built with, by the mode table's controller type, with
// the mode's own parts of the scene.
using ControllerFactory = const GameSceneKit*;

ControllerFactory FindControllerType(std::string_view type) {
    static const GameSceneKit PLAIN{
        [](engine::GameObject& go) -> GameController* { return go.AddComponent<GameController>(); }};
    static const GameSceneKit LANDSCAPE{
        [](engine::GameObject& go) -> GameController* { return go.AddComponent<LandscapeGameController>(); }};
    static const std::map<std::string_view, const GameSceneKit*> TYPES = {
        {"GameController", &PLAIN},
        {"LandscapeGameController", &LANDSCAPE},
        {"CharacterTestSimulatorGameController", &CharacterTestSceneKit()},
        {"CharacterTestSimulatorGameControllerV2", &CharacterTestV2SceneKit()},
        {"TwoRallekGameController", &DuelSceneKit()},
        {"DTUGameController", &NoteUpSceneKit()},
        {"TilesHopGameController", &TilesHopSceneKit()},
        {"ShottingGameController", &ShootingSceneKit()},
    };
    const auto it = TYPES.find(type);
    return it == TYPES.end() ? nullptr : it->second;
}

void BuildGame(const GameModeInfo& mode, ControllerFactory kit) {
    engine::gfx::Camera* camera = BuildCamera(mode.orientation);
    engine::GameObject* background = At("Background", {});
    engine::GameObject* container = At("BoxsContainer", {});
    engine::GameObject* bottom = At("BottomLine", {0, -LINE_DISTANCE, 0});
    engine::GameObject* top = At("TopLine", {0, LINE_DISTANCE, 0});
    const bool landscape = mode.orientation == ScreenOrientation::LANDSCAPE;
    // Landscape scenes hold two tap areas side by side; portrait ones one, centred.
    const float area1X = landscape ? -LANDSCAPE_AREA_X : 0.0f;
    TapAreaController* receptors = nullptr;
    engine::GameObject* tapArea = BuildTapArea(receptors, "TapArea", area1X);

    // Templates stay inactive: the pools copy them.
    engine::GameObject* templates = At("Templates", {});
    templates->SetActive(false);
    engine::GameObject* shortNote = BuildShortNoteTemplate(templates->transform());
    engine::GameObject* longNote = BuildLongNoteTemplate(templates->transform());
    engine::GameObject* touchEffect = TouchEffect::CreateTemplate(templates->transform());
    engine::GameObject* judgementText = TextScoreBonusEffect::CreateTemplate(nullptr);
    // Landscape play shows it 1.5 lower, in the gap between the two tap areas under the stage.
    judgementText->transform()->SetPosition({0, landscape ? 0.05f : -1.4f, 0});
    if (auto* label = judgementText->GetComponent<engine::text::TextRenderer>()) label->style.fontSize = 34;

    engine::GameObject* musicObject = At("MusicController", {});
    auto* musicPlayer = musicObject->AddComponent<MusicPlayer>();
    MusicController* music =
        kit->music ? kit->music(*musicObject) : musicObject->AddComponent<MusicController>();
    music->musicPlayer = musicPlayer;

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>();
    auto* scaler = AddScreenCanvasScaler(canvasObject);
    if (mode.orientation == ScreenOrientation::LANDSCAPE) {
        const engine::Vec2 portrait = engine::ui::CanvasScaler::DEFAULT_REFERENCE_RESOLUTION;
        scaler->referenceResolution = {portrait.y, portrait.x};
    }
    HealthBar* healthBar = BuildHealthBar(canvasObject->transform(), kit->healthBar);
    // Landscape: the bar keeps to the bottom edge, clear of the receptors and the judgement column.
    if (landscape) engine::ui::RectTransform::Ensure(healthBar->gameObject())->SetAnchoredPosition({0, 60});
    GameUI* hud = BuildHud(canvasObject->transform(), kit->hud);
    // Landscape: the information line stands on one line, across the width the screen has.
    if (landscape && hud->textInfo)
        engine::ui::RectTransform::Ensure(hud->textInfo->gameObject())
            ->SetSizeDelta({LANDSCAPE_INFO_WIDTH, INFO_SIZE.y});
    hud->listStartGame.emplace_back(healthBar->gameObject());
    MusicTimeBar* timeBar = BuildTimeBar(canvasObject->transform());
    hud->listStartGame.emplace_back(timeBar->gameObject());
    BuildFpsCounter(canvasObject->transform());
    hud->tTapArea = tapArea;
    PauseScreen* pause = BuildPauseScreen(canvasObject->transform(), landscape);
    BuildHudButtons(canvasObject->transform(), hud, pause);
    BuildRevivalOffer(canvasObject->transform(), hud);
    BuildGameOverScreen(canvasObject->transform(), hud);
    BuildLuckyStars();
    BuildBannerArea(canvasObject->transform());
    BuildInGameDebugControls(canvasObject->transform());
    SkillContainerController* skillBar =
        BuildSkillBar(canvasObject->transform(), {0.0f, 0.5f}, {49, 196}, 78, true);
    hud->listStartGame.emplace_back(skillBar->gameObject());

    At("EventHandler", {})->AddComponent<Qiv::EventHandler>();
    // The note player the characters sing through; it lives on across scenes once made.
    PianoSoundController::Instance();
    At("PreGameOver", {})->AddComponent<PreGameOverController>();

    // The controller is wired before it wakes, as the scene would have it.
    engine::GameObject* controllerObject = At("GameController", {});
    controllerObject->SetActive(false);
    GameController* gc = kit->controller(*controllerObject);
    gc->mainCamera = camera;
    gc->background = background;
    gc->boxsContainer = container;
    gc->bottom1Transform = bottom;
    gc->topTransform = top;
    gc->tTapArea = tapArea;
    gc->gDefaultTapArea = tapArea;
    gc->perfectArea = tapArea;
    gc->tapAreaController = receptors;
    const engine::Vec2 screen = ReferenceScreen(mode.orientation);
    const engine::Vec2 canvasSize = scaler->referenceResolution;
    const float spawnY = SpawnHeight(camera->orthographicSize, screen.x / screen.y, canvasSize.x);
    for (int lane = 0; lane < 4; ++lane)
        gc->defaulBoxPos.emplace_back(
            At("LaneSpawn" + std::to_string(lane), {LaneX(lane) + area1X, spawnY, 0}));
    if (auto* sides = dynamic_cast<LandscapeGameController*>(gc)) BuildSecondTapArea(*sides, spawnY);
    gc->boxSquarePrefab = shortNote;
    gc->boxSquareLongPrefab = longNote;
    gc->touchEffectPrefab = touchEffect;
    gc->defaultTextScoreBonusEffect = judgementText->GetComponent<TextScoreBonusEffect>();
    gc->musicController = music;
    gc->healthBar = healthBar;
    gc->skillContainer = skillBar;
    gc->timeBar = timeBar;
    gc->gameUI = hud;
    if (kit->stage) gc->mapData = kit->stage(background->transform());
    if (kit->extend) kit->extend(*gc);
    controllerObject->SetActive(true);
    CommonPopup::AddToScene();
}

} // namespace

bool BuildModeGameScene(GameMode mode) {
    const GameModeInfo* info = GameModeTable::Find(mode);
    ControllerFactory makeController = info ? FindControllerType(info->controllerType) : nullptr;
    if (!makeController) return false;
    BuildGame(*info, makeController);
    return true;
}

void BuildGameSceneWith(GameMode layout, const GameSceneKit& kit) {
    const GameModeInfo* info = GameModeTable::Find(layout);
    if (!info) info = GameModeTable::Find(GameMode::FreePlay);
    BuildGame(*info, &kit);
}

void RegisterGameScene() {
    std::map<std::string, const GameModeInfo*> built;
    for (const GameModeInfo& mode : GameModeTable::Rows()) {
        if (mode.controllerType.empty() || mode.playsChallengeStyle) continue;
        ControllerFactory makeController = FindControllerType(mode.controllerType);
        if (!makeController) {
            ENGINE_LOG_ERROR("mode {}: no game controller type '{}'; its game scene is not built", mode.name,
                             mode.controllerType);
            continue;
        }
        const std::string scene = GameModeTable::GameSceneOf(mode.mode);
        if (const auto it = built.find(scene); it != built.end()) {
            if (it->second->controllerType != mode.controllerType ||
                it->second->orientation != mode.orientation)
                ENGINE_LOG_ERROR(
                    "modes {} and {} share the game scene {} but not its controller or orientation",
                    it->second->name, mode.name, scene);
            continue;
        }
        built.emplace(scene, &mode);
        engine::SceneManager::Register(
            scene, [&mode, makeController](engine::Scene&) { BuildGame(mode, makeController); });
    }
}

} // namespace game
