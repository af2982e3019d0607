// GameController: tap-area layout, note delay, receptor animations, touch effects and beat ticks
//   Layout       LoadTapAreaPositionConfig, CalculateTapAreaPositionY, UpdateTapAreaPosition,
//                OnScreenSizeChange, UpdateBoxPosition, OnBannerSizeChanged, RefreshLaneKeyTouches
//   Rows         SetTapAreaTransparent, ChangeTapArea, OnTapAreaChanged, UseTapAreaAsPerfectArea
//   Lookups      GetPerfectArea, GetDefaultBoxPos, GetBoxsContainer, IsHasNoteDownToUp, HasSecondTapArea
//   Note delay   LoadNoteTimeDelayConfig
//   Animations   PlayTouchAnim, PlayTouchAnimMiss, StartLoopTouchAnim, StopLoopTouchAnime
//   Effects      addTouchEffect, GetTouchEffectDirection, GetListTouchEffect
//   Beat ticks   AddTick, RemoveTick

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ReceptorAnimations.h"
#include "game/gameplay/StageTicks.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/BannerArea.h"

#include <string>

namespace game {

namespace {

// Moves a row's local y to `y` over `duration` (at once for 0), then runs `done`.
void MoveRowTo(engine::GameObject* row, float y, float duration, std::function<void()> done) {
    engine::Transform* t = row->transform();
    engine::Vec3 target = t->localPosition();
    target.y = y;
    // A move still running would keep pulling the row towards its old target, so it is ended
    // before the new position is set. Only y changes; x and z are taken from where the row is now.
    engine::tween::KillAll(t);
    if (duration <= 0) {
        t->SetLocalPosition(target);
        if (done) done();
        return;
    }
    auto move = engine::tween::MoveLocal(t, target, duration);
    if (done) move.OnComplete(std::move(done));
}

} // namespace

// Assumes a camera centred on y 0, whose view runs from -orthographicSize to +orthographicSize. A
// share of 0.1 at size 10 puts the banner's edge at -8 and the line at -5.6.
float BannerTopTapHeight(float bannerShareOfHeight, float orthographicSize) {
    // The banner's top edge in world units, and the line a little above it.
    return bannerShareOfHeight * orthographicSize * 2.0f - orthographicSize + 2.8f - 0.4f;
}

// ---------------------------------------------------------------------------------------------
// Layout

void GameController::LoadTapAreaPositionConfig() {
    // Only works out the target heights. The rows stay where they are until UpdateTapAreaPosition
    // is called.
    tapAreaPositionY = CalculateTapAreaPositionY();
    tapArea2PositionY = GameConfig::SECOND_LINE_POSITION_Y;
}

float GameController::CalculateTapAreaPositionY() const {
    const bool downToUp = IsHasNoteDownToUp();
    const float base = downToUp ? GameConfig::LINE_POSITION_Y : SettingController::TapAreaPosition();
    // The banner moves the line only for falling notes and only while the player's setting is 0.
    // Any other setting is an explicit choice and wins over the banner.
    if (downToUp || SettingController::TapAreaPositionSetting() != 0) return base;
    const engine::gfx::Camera* camera = mainCamera.Get();
    if (!camera || !AdsManager::Instance().bannerView || BannerArea::heightDevideWidth <= 0) return base;
    // A banner that only the pause brought up leaves the line where the player's setting puts it,
    // so that the settings over the pause show the line as it will be played.
    if (gameState == GameState::PAUSE && !bannerUpWhenPaused_) return base;
    // The banner's share of the screen height, as the banner keeps the screen's width.
    const float share = BannerArea::heightDevideWidth * camera->aspect();
    const float size = camera->orthographicSize;
    // A banner ratio of 0.16 at aspect 0.5 is a share of 0.08; with size 10 the line comes to
    // -6.0.
    return BannerTopTapHeight(share, size);
}

void GameController::UpdateTapAreaPosition(float duration) {
    engine::GameObject* row = tTapArea.Get();
    if (!row) return;
    engine::Ref<GameController> self(this);
    // The travel time depends on the line's height, so it is refreshed once the row has arrived. A
    // timed move can finish after the controller is gone, which is why the callback tests self.
    // With duration 0 the callback runs before MoveRowTo returns.
    MoveRowTo(row, tapAreaPositionY * screenRatio, duration, [self] {
        if (self) self->RefreshMoveTime();
    });
    // Gives the spawn points the row's depth, so that lanes and receptors share one z. Their x and
    // y stay as they are, and empty slots are skipped.
    const float z = row->transform()->position().z;
    for (const auto& spawn : defaulBoxPos)
        if (spawn) {
            engine::Vec3 p = spawn->transform()->position();
            spawn->transform()->SetPosition({p.x, p.y, z});
        }
    // The second row passes no callback, as the first one already refreshes the travel time for
    // both.
    if (HasSecondTapArea())
        if (engine::GameObject* second = tTapArea2.Get())
            MoveRowTo(second, tapArea2PositionY * screenRatio, duration, nullptr);
}

void GameController::OnScreenSizeChange(float oldSize, float newSize) {
    GameLog::Log("onSizeChange " + std::to_string(oldSize) + " -> " + std::to_string(newSize));
    // This is the ratio to the previous size, not to a fixed reference: 5 to 6 gives 1.2. The
    // lines and the background are multiplied from their current values, so successive calls must
    // join up, each old size being the last new one. An old size of 0 leaves everything unscaled.
    screenRatio = oldSize != 0 ? newSize / oldSize : 1.0f;
    for (engine::GameObject* line : {bottom1Transform.Get(), topTransform.Get()})
        if (line) line->transform()->SetLocalPosition(line->transform()->localPosition() * screenRatio);
    UpdateTapAreaPosition(0);
    if (engine::GameObject* stage = background.Get())
        stage->transform()->SetLocalScale(stage->transform()->localScale() * screenRatio);
}

void GameController::UpdateBoxPosition(float delta) {
    // Kept apart from the clock's placement, which sets the container afresh every frame; the
    // shift lasts until the travel time takes the new line height over (RefreshMoveTime).
    containerShift_ += delta;
    MoveBoxContainer();
}

void GameController::OnBannerSizeChanged() {
    const float y = CalculateTapAreaPositionY();
    // An unchanged height ends here, so repeated banner events do not disturb the row or the
    // notes.
    if (y == tapAreaPositionY) return;
    // Must be taken before tapAreaPositionY is overwritten. Going from -6 to -5.5 gives 0.5, and
    // the notes are shifted by that amount so that they keep their distance to the line.
    const float delta = y - tapAreaPositionY;
    tapAreaPositionY = y;
    // With duration 0 the row lands and RefreshMoveTime runs inside this call, before the shift is
    // added on the next line. The order matters, since that refresh is what ends a shift.
    UpdateTapAreaPosition(0);
    UpdateBoxPosition(delta);
}

void GameController::RefreshLaneKeyTouches() {
    // Lane keys press where the receptors are on screen, so that keyboard play takes the touch path.
    engine::gfx::Camera* camera = mainCamera.Get();
    engine::GameObject* row = tTapArea.Get();
    // The player's lanes: a mode with two sets side by side may give the player the second.
    const auto& lanes = GetDefaultBoxPos(false, false);
    // Without a full set of lanes nothing is sent, and the touch points set earlier stay in force.
    if (!camera || !row || lanes.size() < engine::input::LANE_COUNT) return;
    std::array<engine::Vec2, engine::input::LANE_COUNT> points{};
    // The height comes from the row and x from the lane's spawn point, since the spawn points lie
    // away from the line. The results are fixed screen points, so this has to run again after the
    // row or the camera moves.
    const float y = row->transform()->position().y;
    for (int lane = 0; lane < engine::input::LANE_COUNT; ++lane) {
        engine::GameObject* spawn = lanes[static_cast<std::size_t>(lane)].Get();
        const float x = spawn ? spawn->transform()->position().x : 0.0f;
        const engine::Vec3 screen = camera->WorldToScreenPoint({x, y, 0.0f});
        points[static_cast<std::size_t>(lane)] = {screen.x, screen.y};
    }
    engine::input::Input::SetLaneTouchPositions(points);
}

// ---------------------------------------------------------------------------------------------
// Rows

void GameController::SetTapAreaTransparent() {
    // The transparent setting gives an alpha of about 0.61. A row without a controller is skipped.
    const float alpha = SettingController::TapAreaTransparentEnabled() ? 155.0f / 255.0f : 1.0f;
    if (TapAreaController* first = tapAreaController.Get()) first->UpdateTransparent(alpha);
    if (tTapArea2)
        if (TapAreaController* second = tapAreaController2.Get()) second->UpdateTransparent(alpha);
}

void GameController::ChangeTapArea(engine::GameObject* templ) {
    engine::GameObject* old = tTapArea.Get();
    if (!templ || !old) return;
    MusicController* ticker = musicController.Get();
    auto replace = [&](engine::GameObject* previous, bool moveChildren) {
        engine::GameObject* row = engine::Instantiate(templ, previous->transform()->parent());
        if (moveChildren)
            if (auto* set = previous->GetComponent<TapAreaController>()) {
                // The list is copied first, because moving a child to another parent changes the
                // children of the old row while the loop runs.
                std::vector<engine::Transform*> children = previous->transform()->children();
                for (engine::Transform* child : children) {
                    bool isNoteSprite = false;
                    for (const auto& list : {set->sNotesLayer1, set->sNotesLayer2})
                        for (const auto& sprite : list)
                            isNoteSprite = isNoteSprite || (sprite && sprite->transform() == child);
                    // Carries over whatever else was attached to the old row. Its note sprites
                    // stay behind and go with it, since the new row brings its own.
                    if (!isNoteSprite) child->SetParent(row->transform(), true);
                }
            }
        row->transform()->SetPosition(previous->transform()->position());
        row->transform()->SetLocalScale(templ->transform()->localScale());
        // The old row leaves the ticker before it is destroyed, so that no beat reaches a row that
        // is gone, and the new one takes its place.
        if (ticker) ticker->Remove(previous);
        if (ticker) ticker->Add(row);
        row->SetActive(true);
        return row;
    };
    engine::GameObject* row = replace(old, true);
    engine::DestroyImmediate(old);
    tTapArea = row;
    // The list still refers to images of the destroyed row, so it is rebuilt from the new one.
    listTouchEffect.clear();
    for (ImageAnimate* image : row->GetComponentsInChildren<ImageAnimate>(true))
        listTouchEffect.emplace_back(image);
    // The controller is used only if the row also has an Animator. Otherwise it is null, and the
    // touch animations are left with just the image list.
    tapAreaController =
        row->GetComponent<engine::anim::Animator>() ? row->GetComponent<TapAreaController>() : nullptr;
    if (HasSecondTapArea())
        if (engine::GameObject* old2 = tTapArea2.Get()) {
            engine::GameObject* row2 = replace(old2, false);
            engine::Destroy(old2);
            tTapArea2 = row2;
            listNoteTargetEffect.clear();
            for (ImageAnimate* image : row2->GetComponentsInChildren<ImageAnimate>(true))
                listNoteTargetEffect.emplace_back(image);
            tapAreaController2 = row2->GetComponent<engine::anim::Animator>()
                                     ? row2->GetComponent<TapAreaController>()
                                     : nullptr;
        }
    // Has to follow the reassignment of both controllers, as a fresh row does not yet have the
    // player's transparency applied.
    SetTapAreaTransparent();
    OnTapAreaChanged();
}

void GameController::OnTapAreaChanged() {}

void GameController::UseTapAreaAsPerfectArea() {
    // Takes the row as it is at this moment. ChangeTapArea replaces tTapArea without updating
    // perfectArea, so a later swap calls for this again.
    perfectArea = tTapArea;
}

// ---------------------------------------------------------------------------------------------
// Lookups

engine::Transform* GameController::GetPerfectArea(bool /*downToUp*/) const {
    engine::GameObject* row = tTapArea.Get();
    return row ? row->transform() : nullptr;
}

const std::vector<engine::Ref<engine::GameObject>>&
GameController::GetDefaultBoxPos(bool /*downToUp*/, bool /*isOpponent*/) const {
    // Both arguments are ignored here, so every side and direction shares one set of spawn points.
    // Callers should still pass the right ones, as a mode may keep two sets.
    return defaulBoxPos;
}

engine::GameObject* GameController::GetBoxsContainer(bool /*downToUp*/) const {
    return boxsContainer.Get();
}

bool GameController::IsHasNoteDownToUp() const {
    // The two-sided mode counts too, because SpawnBox lets one of its sides rise even when
    // isNoteDownToUp is off.
    return isNoteDownToUp || isTwoRallekMode;
}

bool GameController::HasSecondTapArea() const {
    return isNoteDownToUp || isTwoRallekMode;
}

// ---------------------------------------------------------------------------------------------
// Note delay

void GameController::LoadNoteTimeDelayConfig() {
    // An empty device name is logged as no Bluetooth connection and is still used to look up a
    // delay. The result enters the timing delay in GenerateNotes, so it should be loaded before
    // notes are generated.
    const std::string device = SettingController::DetectAudioOutputDevice();
    GameLog::Log("isConnectedBluetooth : " + std::string(device.empty() ? "false" : "true"));
    noteTimeDelay = SettingController::GetTimeNoteDelay(device);
}

// ---------------------------------------------------------------------------------------------
// Animations

namespace {
// Built anew for each call, so the rows are current even after ChangeTapArea. It points into the
// controller's own lists and must not outlive it. Either controller may be null.
ReceptorRows RowsOf(const GameController& gc) {
    return {{gc.tapAreaController.Get(), &gc.listTouchEffect},
            {gc.tapAreaController2.Get(), &gc.listNoteTargetEffect}};
}
} // namespace

// The ::game:: prefix is needed in these four forwarders: inside the class the plain name finds
// the member, which hides the free function.
void GameController::PlayTouchAnim(int lane, bool secondRowToo) {
    ::game::PlayTouchAnim(RowsOf(*this), lane, secondRowToo);
}

void GameController::PlayTouchAnimMiss(int lane, bool secondRowToo) {
    ::game::PlayTouchAnimMiss(RowsOf(*this), lane, secondRowToo);
}

void GameController::StartLoopTouchAnim(int lane, bool secondRowToo) {
    ::game::StartLoopTouchAnim(RowsOf(*this), lane, secondRowToo);
}

void GameController::StopLoopTouchAnime(int lane, bool secondRowToo) {
    ::game::StopLoopTouchAnime(RowsOf(*this), lane, secondRowToo);
}

// ---------------------------------------------------------------------------------------------
// Effects

void GameController::addTouchEffect(BoxBase* box, engine::Vec3 position, int lane,
                                    engine::GameObject* templ) {
    MapData* stage = mapData.Get();
    // Set again on each call, so effects have an owner even if InitBoxPools has not run. A null
    // box is allowed and gives direction 0.
    touchEffectPoolHash.owner = gameObject();
    touchEffectPoolHash.AddTouchEffect(templ, stage ? stage->tapEffect.Get() : nullptr,
                                       touchEffectPrefab.Get(), position, lane,
                                       box ? GetTouchEffectDirection(*box) : 0);
}

int GameController::GetTouchEffectDirection(const BoxBase& /*box*/) const {
    return 0;
}

const std::vector<engine::Ref<ImageAnimate>>& GameController::GetListTouchEffect() const {
    return listTouchEffect;
}

// ---------------------------------------------------------------------------------------------
// Beat ticks

void GameController::AddTick(MapData& stage) {
    // Without a MusicController there is nothing to tick, so the call does nothing; RemoveTick
    // behaves the same way.
    if (MusicController* music = musicController.Get()) ::game::AddTick(*music, stage);
}

void GameController::RemoveTick(MapData& stage) {
    if (MusicController* music = musicController.Get()) ::game::RemoveTick(*music, stage);
}

} // namespace game
