// LandscapeGameController
//   Sides      UsesTapArea1, LaneAnchorsOf, GetDefaultBoxPos, GetLanePress, IsPressLine
//   Receptors  PlayTouchAnim, PlayTouchAnimMiss, StartLoopTouchAnim, StopLoopTouchAnime,
//              SetTapAreaTransparent, GetListTouchEffect, ApplyNoteSkinCor
//   Layout     FitCameraToStage, FittedCameraSize, OnScreenSizeChange, UpdateTapAreaPosition,
//              CalculateTapAreaPositionY, FocusCharacter, StartZoomCor, SpawnScoreTextEffect
//   Flow       Start, StartIntroAfterLoad, ResumeGame, Revival, ShowGameOverScreen, FinishSongFlow,
//              GoToHome (LeaveGameCor)

#include "game/modes/landscape/LandscapeGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/ReceptorAnimations.h"
#include "game/gameplay/StageFocus.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float FOCUS_MOVE_TIME = 0.5f;

void HideBanner() {
    AdsManager::Instance().hideBannerView(true);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sides

bool LandscapeGameController::UsesTapArea1(int side) {
    // With no level controller, area 1 counts as chosen. The player (side 0) is on area 1 when it
    // is chosen, 0 ^ 1 = 1, and the opponent gets 1 ^ 1 = 0, area 2. When area 2 is chosen both
    // results flip, so the two sides never share a set.
    const LevelController* level = LevelController::ins();
    const int area1 = (!level || level->isSelectTapArea1) ? 1 : 0;
    return ((side & 1) ^ area1) == 1;
}

const std::vector<engine::Ref<engine::GameObject>>& LandscapeGameController::LaneAnchorsOf(int side) const {
    return UsesTapArea1(side) ? defaulBoxPos : defaultBoxPos2;
}

// The note direction is ignored: falling and rising notes use the same anchors, and only the owner
// decides the set.
const std::vector<engine::Ref<engine::GameObject>>&
LandscapeGameController::GetDefaultBoxPos(bool /*downToUp*/, bool isOpponent) const {
    return LaneAnchorsOf(isOpponent ? 1 : 0);
}

// Returns the first lane whose zone holds x, or -1. With an anchor at x = 2.0 and the half-width
// of 0.79, touches from 1.21 to 2.79 count. Where zones overlap the lower lane wins, and an unset
// anchor is skipped without shifting the numbers of the others.
int LandscapeGameController::GetLanePress(float x, bool side) const {
    const auto& anchors = LaneAnchorsOf(side ? 1 : 0);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const engine::GameObject* anchor = anchors[i].Get();
        if (!anchor) continue;
        const float ax = anchor->transform()->position().x;
        if (x >= ax - laneCatchHalfWidth && x <= ax + laneCatchHalfWidth) return static_cast<int>(i);
    }
    return -1;
}

bool LandscapeGameController::IsPressLine(float x, float y) const {
    // A touch beside every player lane (the opponent's set included) is no press at all: it hits
    // nothing and is no wrong tap either.
    return y <= 0.0f && GetLanePress(x, false) >= 0;
}

// ---------------------------------------------------------------------------------------------
// Receptors: every press shows on the player's set only.

namespace {
// Built anew for each call, so it follows the current choice of area. The second row stays empty,
// which is why the four methods below pass false for it whatever the caller asked.
ReceptorRows PlayerRow(const LandscapeGameController& gc) {
    const bool first = LandscapeGameController::UsesTapArea1(0);
    return {first ? ReceptorRow{gc.tapAreaController.Get(), &gc.listTouchEffect}
                  : ReceptorRow{gc.tapAreaController2.Get(), &gc.listNoteTargetEffect},
            {}};
}
} // namespace

// The ::game:: prefix is needed here and in the next three methods: a bare name would find the
// member itself instead of the free function.
void LandscapeGameController::PlayTouchAnim(int lane, bool /*secondRowToo*/) {
    ::game::PlayTouchAnim(PlayerRow(*this), lane, false);
}

void LandscapeGameController::PlayTouchAnimMiss(int lane, bool /*secondRowToo*/) {
    ::game::PlayTouchAnimMiss(PlayerRow(*this), lane, false);
}

void LandscapeGameController::StartLoopTouchAnim(int lane, bool /*secondRowToo*/) {
    ::game::StartLoopTouchAnim(PlayerRow(*this), lane, false);
}

void LandscapeGameController::StopLoopTouchAnime(int lane, bool /*secondRowToo*/) {
    ::game::StopLoopTouchAnime(PlayerRow(*this), lane, false);
}

// Must pick the same list as PlayerRow, or callers would work on the opponent's receptors.
const std::vector<engine::Ref<ImageAnimate>>& LandscapeGameController::GetListTouchEffect() const {
    return UsesTapArea1(0) ? listTouchEffect : listNoteTargetEffect;
}

// Writes both sets in full each time, layer 2 included, so it can be called again after a setting
// or skin change. The opponent's set loses its second layer; the player's keeps it, at full alpha
// or at about 0.61 with the transparent setting on.
void LandscapeGameController::SetTapAreaTransparent() {
    auto apply = [](TapAreaController* set, float alpha, bool showSecondLayer) {
        if (!set) return;
        set->UpdateTransparent(alpha);
        for (const auto& sprite : set->sNotesLayer2)
            if (sprite) sprite->gameObject()->SetActive(showSecondLayer);
    };
    TapAreaController* opponent = UsesTapArea1(1) ? tapAreaController.Get() : tapAreaController2.Get();
    TapAreaController* player = UsesTapArea1(0) ? tapAreaController.Get() : tapAreaController2.Get();
    apply(opponent, OPPONENT_AREA_ALPHA, false);
    apply(player, SettingController::TapAreaTransparentEnabled() ? TRANSPARENT_AREA_ALPHA : 1.0f, true);
}

engine::Routine LandscapeGameController::ApplyNoteSkinCor() {
    // The base routine has to finish before the rest runs, as the fading and placing below must
    // act on the receptors it leaves behind.
    engine::Routine base = GameController::ApplyNoteSkinCor();
    co_await std::move(base);
    // The opponent's set is faded from the start, not only when the setting changes.
    SetTapAreaTransparent();
    engine::GameObject* row = tTapArea2.Get();
    if (!row) co_return;
    // The row is placed before its receptors, because their x is set in world space and a later
    // move of a parent would carry them off the lanes.
    row->transform()->SetPosition({0.0f, tapAreaPositionY, 0.0f});
    TapAreaController* set = row->GetComponent<TapAreaController>();
    if (!set) {
        GameLog::Log("TapArea missing script TapAreaController, please add it");
        co_return;
    }
    // The skin may have replaced the receptors: put them back over tap area 2's lanes.
    auto placeLayer = [this](const std::vector<engine::Ref<engine::gfx::SpriteRenderer>>& layer) {
        for (std::size_t i = 0; i < layer.size(); ++i) {
            engine::gfx::SpriteRenderer* sprite = layer[i].Get();
            // A layer may hold more than four sprites, and they repeat the lane order: sprite 5
            // goes to lane 1. Sprites or lanes that are not set are passed over.
            const std::size_t lane = i % 4;
            if (!sprite || lane >= defaultBoxPos2.size() || !defaultBoxPos2[lane]) continue;
            engine::Vec3 p = sprite->transform()->position();
            // Only x is taken from the lane anchor; the sprite keeps its own height and depth.
            p.x = defaultBoxPos2[lane]->transform()->position().x;
            sprite->transform()->SetPosition(p);
        }
    };
    placeLayer(set->sNotesLayer1);
    placeLayer(set->sNotesLayer2);
}

// ---------------------------------------------------------------------------------------------
// Layout

float LandscapeGameController::FittedCameraSize(float size, float aspect) {
    // Keeps the visible width constant by changing the height: size 5 at aspect 2.0 gives 5 *
    // 1.7778 / 2 = 4.44, and at 4:3 it gives 6.67. The limits win at extreme shapes, so size 5 at
    // aspect 0.8 would be 11.1 and becomes 10. A zero, negative or non-finite aspect skips the fit
    // and only clamps.
    if (aspect <= 0.0f || !std::isfinite(aspect)) return std::clamp(size, MIN_CAMERA_SIZE, MAX_CAMERA_SIZE);
    return std::clamp(size * AUTHORED_ASPECT / aspect, MIN_CAMERA_SIZE, MAX_CAMERA_SIZE);
}

void LandscapeGameController::FitCameraToStage() {
    engine::gfx::Camera* camera = mainCamera.Get();
    // Read before the fit overwrites it, since the resize step below needs the old and the new
    // size. Without a camera it is 0, which OnScreenSizeChange turns into a ratio of 1.
    const float before = camera ? camera->orthographicSize : 0.0f;
    if (camera) {
        camera->orthographicSize = FittedCameraSize(before, camera->aspect());
        baseCameraSize = camera->orthographicSize;
        engine::gfx::Camera* stageCamera = mapCamera.Get();
        // The stage camera may be the main camera itself; without this test it would be scaled
        // twice.
        if (stageCamera && stageCamera != camera && camera->aspect() > 0)
            stageCamera->orthographicSize *= AUTHORED_ASPECT / camera->aspect();
    }
    if (MapData* stage = mapData.Get()) baseMapScale = currentMapScale = stage->transform()->localScale().x;
    // Has to be set before OnScreenSizeChange, which goes on to place the tap areas from this
    // height.
    tapAreaPositionY = CalculateTapAreaPositionY();
    OnScreenSizeChange(before, baseCameraSize);
    ResetGameStats();
}

void LandscapeGameController::OnScreenSizeChange(float oldSize, float newSize) {
    GameLog::Log("onSizeChange " + std::to_string(oldSize) + " -> " + std::to_string(newSize));
    // Fitting 5 to 4.44 gives a ratio of about 0.89, and a line at local y = -3 moves to about
    // -2.67. The lines are scaled from where they stand now, so oldSize must be the size they were
    // last laid out for.
    screenRatio = oldSize != 0 ? newSize / oldSize : 1.0f;
    for (engine::GameObject* line : {bottom1Transform.Get(), topTransform.Get()})
        if (line) line->transform()->SetLocalPosition(line->transform()->localPosition() * screenRatio);
    // Unlike portrait play the stage keeps its scale: the wider view already shows it whole.
    UpdateTapAreaPosition(0);
}

// The base call comes first, then tap area 2 is brought to the matching height. The target comes
// from the stored height and ratio, not from the current y, so repeated calls do not add up.
void LandscapeGameController::UpdateTapAreaPosition(float duration) {
    GameController::UpdateTapAreaPosition(duration);
    engine::GameObject* second = tTapArea2.Get();
    if (!second) return;
    engine::Transform* t = second->transform();
    engine::Vec3 target = t->localPosition();
    target.y = tapAreaPositionY * screenRatio;
    // Stops an earlier move of this row, which would otherwise keep pulling it towards an old
    // target.
    engine::tween::KillAll(t);
    if (duration <= 0)
        t->SetLocalPosition(target);
    else
        engine::tween::MoveLocal(t, target, duration);
}

float LandscapeGameController::CalculateTapAreaPositionY() const {
    return GameConfig::LANDSCAPE_LINE_POSITION_Y;
}

// Ends at once, so a landscape song has no zoom at its start; callers can still await it like the
// base's routine.
engine::Routine LandscapeGameController::StartZoomCor() {
    co_return;
}

// Brings a character to the centre by moving the stage the opposite way. With the stage at x = 1
// and the anchor at x = 3, the target is 1 - 3 = -2, a shift of -3 that puts the anchor at 0. A
// null character sends the stage back to the origin. Depth is kept, and nothing happens while the
// focus is locked.
void LandscapeGameController::FocusCharacter(Singer* character) {
    if (isFocusLocked) return;
    engine::GameObject* stageRoot = background.Get();
    if (!stageRoot) return;
    engine::Transform* t = stageRoot->transform();
    engine::tween::KillAll(stageRoot);
    focusedCharacter = character;
    focusElapsed = 0.0f;
    // Stage and anchor are both read at their present places, so a focus change in the middle of a
    // move still comes out right.
    const engine::Vec3 from = t->position();
    engine::Vec3 target{0.0f, 0.0f, from.z};
    if (character) {
        float anchorX = FocusEdgeX(*character, mapData.Get());
        float anchorY = character->GetCenterPosition().y;
        // A character's own focus point, when it has one, replaces both the edge x and the centre
        // y.
        if (engine::GameObject* point = character->GetFocusTransform()) {
            anchorX = point->transform()->position().x;
            anchorY = point->transform()->position().y;
        }
        target.x = from.x - anchorX;
        target.y = from.y - anchorY;
    }
    engine::tween::Move(t, target, FOCUS_MOVE_TIME);
}

TextScoreBonusEffect* LandscapeGameController::SpawnScoreTextEffect() {
    TextScoreBonusEffect* effect = GameController::SpawnScoreTextEffect();
    if (!effect) return nullptr;
    effect->transform()->SetLocalScale(scoreTextScale);
    // Both scale and position are set after the base has made the effect, so these values are the
    // ones that hold. A stored y of 2.0 shows the text at 0.5.
    effect->transform()->SetPosition(scoreTextPosition - engine::Vec3{0.0f, JUDGEMENT_TEXT_DROP, 0.0f});
    return effect;
}

// ---------------------------------------------------------------------------------------------
// Flow: the banner stays hidden while a landscape song plays.

void LandscapeGameController::Start() {
    // The base runs first here and in the overrides below that hide the banner, so that hiding it
    // is the last step.
    GameController::Start();
    HideBanner();
}

void LandscapeGameController::StartIntroAfterLoad() {
    GameController::StartIntroAfterLoad();
    SetTapAreaTransparent();
    HideBanner();
    if (BannerArea* area = BannerArea::ins.Get()) area->Hide();
}

void LandscapeGameController::ResumeGame() {
    GameController::ResumeGame();
    HideBanner();
}

void LandscapeGameController::Revival(bool halfHealth) {
    GameController::Revival(halfHealth);
    // Returns without waiting; the banner is hidden half a second after the revival.
    StartCoroutine(HideBannerLater(0.5f));
}

engine::Routine LandscapeGameController::HideBannerLater(float seconds) {
    co_await engine::Seconds{seconds};
    HideBanner();
}

void LandscapeGameController::ShowGameOverScreen() {
    GameController::ShowGameOverScreen();
    HideBanner();
}

void LandscapeGameController::FinishSongFlow() {
    // The banner comes back with the end of the song; the result follows at once, as in the base.
    AdsManager::Instance().showBannerView(false);
    GameController::FinishSongFlow();
}

// Only starts the routine: the scene changes later, after the delay and the ad step, so callers
// must not expect to have left the game on return.
void LandscapeGameController::GoToHome() {
    StartCoroutine(LeaveGameCor());
}

engine::Routine LandscapeGameController::LeaveGameCor() {
    AudioManager2::Instance()->StopBGM();
    std::string target = SceneNames::SCENE_LEVEL_SELECT_LANDSCAPE();
    SetScreenOrientation(target);
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    if (const LevelController* level = LevelController::ins(); level && !level->eventId.empty())
        target = level->eventId;
    // A menu scene that is not registered must not leave the player stuck in the game.
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    // The callbacks may run after this routine has ended, so they hold their own copy of the
    // target and a reference that is tested before use. If the controller is gone by then, no
    // scene is loaded.
    engine::Ref<LandscapeGameController> self(this);
    auto load = [self, target] {
        if (self) self->ChangeScene(target);
    };
    // The first callback loads the scene only when it is told that nothing was shown; the same
    // load is also handed over as the last argument.
    AdsManager::Instance().ShowAdsAndLoading(
        false,
        [load](bool shown) {
            if (!shown) load();
        },
        load);
}

} // namespace game
