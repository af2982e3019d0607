// DTUGameController
//   Lines     GetPerfectArea, UseTapAreaAsPerfectArea, isTriggerPerfect, IsBoxPassTouchArea,
//             isTriggerExitBottom1, IsBoxOverLine, JudgeBox
//   Motion    MoveBoxContainer, RepositionBoxesToTime
//   Touch     FindBoxesAtTouch, IsBoxAtPoint, IsTouchNearBox
//   Flow      Start (automatic play's exit line), OnLevelLoaded (receptor orders), GoToHome (LeaveGameCor)

#include "game/modes/noteup/DTUGameController.h"

#include "engine/core/SceneManager.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/presentation/flow/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace game {

namespace {

float HalfBox() {
    return GameConfig::BOX_SIZE * 0.5f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lines

engine::Transform* DTUGameController::GetPerfectArea(bool) const {
    // The side argument is ignored, so both sides share the one line at tTapArea2. The result is
    // null while that reference is empty.
    engine::GameObject* row = tTapArea2.Get();
    return row ? row->transform() : nullptr;
}

void DTUGameController::UseTapAreaAsPerfectArea() {
    perfectArea = tTapArea2;
}

// With no line object the height falls back to 0, so the tests built on it still run, measured
// against world y 0.
float DTUGameController::LineY() const {
    engine::Transform* line = GetPerfectArea(true);
    return line ? line->position().y : 0.0f;
}

// With BOX_SIZE 2, a square box of sizeY 2 reaches 1 and a long box of sizeY 6 reaches 5. The max
// keeps a box with a smaller sizeY from reaching less than half a box.
float DTUGameController::Reach(const BoxBase& box) {
    return std::max(HalfBox(), box.sizeY - HalfBox());
}

float DTUGameController::Margin() const {
    return GameConfig::OUT_BOX_RANGE * GetJudgementWindow();
}

// Keeps no record of having fired: each call made while the head is at or above the line calls
// OnBoxTriggerPrefectLine again.
bool DTUGameController::isTriggerPerfect(BoxBase& box) {
    if (!(LineY() <= box.transform()->position().y)) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

// With the line at 3, Reach 1 and Margin 0.5, a box has passed once its head is above 4.5. The
// comparison is strict, so a box exactly on that limit has not passed yet.
bool DTUGameController::IsBoxPassTouchArea(const BoxBase& box) const {
    return LineY() < box.transform()->position().y - Reach(box) - Margin();
}

// Uses the full sizeY rather than Reach, so the whole tail has to clear the exit: with the exit at
// 5 and sizeY 2, the head must get to 7. Without an exit object no box leaves by this test.
bool DTUGameController::isTriggerExitBottom1(const BoxBase& box) const {
    engine::GameObject* exit = bottom1Transform.Get();
    return exit && exit->transform()->localPosition().y <= box.transform()->position().y - box.sizeY;
}

bool DTUGameController::IsBoxOverLine(const BoxBase& box, float margin) const {
    return box.transform()->position().y >= LineY() + margin;
}

// Early and late touches score alike, since only the distance counts. With a window of 1, a
// distance of 0.5 is PERFECT, 0.7 GOOD, 0.85 COOL and 0.95 BAD. There is no miss result: anything
// further out is BAD as well.
Judgement DTUGameController::JudgeBox(const BoxBase& box) const {
    const float distance = std::fabs(BoxYAtTouch(box) - LineY());
    const float w = GetJudgementWindow();
    if (distance <= 0.5f * w) return Judgement::PERFECT;
    if (distance <= 0.75f * w) return Judgement::GOOD;
    if (distance <= 0.9f * w) return Judgement::COOL;
    return Judgement::BAD;
}

// ---------------------------------------------------------------------------------------------
// Motion

void DTUGameController::MoveBoxContainer() {
    // The mirror of the base's placement: from the clock, upwards.
    engine::GameObject* container = boxsContainer.Get();
    if (!container) return;
    engine::Vec3 p = container->transform()->localPosition();
    // The height is worked out afresh from playTime instead of being added to, so rounding does
    // not build up over frames and a jump in time lands in the right place. Speed 5, time 2 and
    // shift 3 give 7.
    p.y = boxSpeed * playTime - containerShift_;
    container->transform()->SetLocalPosition(p);
    placedPlayTime_ = playTime;
}

void DTUGameController::RepositionBoxesToTime() {
    GameController::RepositionBoxesToTime();
    MoveBoxContainer();
}

// ---------------------------------------------------------------------------------------------
// Touch

std::vector<BoxBase*> DTUGameController::FindBoxesAtTouch(engine::Vec3 point, bool holdOnly,
                                                          bool includeTouched) const {
    const float lineY = LineY();
    const engine::Vec3 q{point.x, lineY, point.z};
    std::vector<BoxBase*> result;
    auto pass = [&](bool lenient) {
        auto scan = [&](const SceneObjectPool* pool, bool isLong) {
            if (!pool) return;
            for (const auto& handle : pool->activeObjects()) {
                engine::GameObject* object = handle.Get();
                BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
                if (!box || !object->activeInHierarchy()) continue;
                // A box with isMustTouchExactly can be found only by the exact pass. The lenient
                // test gets false for includeTouched because that pass runs only when touched
                // boxes are not wanted.
                if (lenient ? !box->isMustTouchExactly && IsTouchNearBox(q, *box, isLong, false)
                            : IsBoxAtPoint(q, *box, isLong, includeTouched))
                    result.push_back(box);
            }
        };
        // Special pools are sorted by key alone: one whose key contains "long" is scanned as
        // holds, the rest as single notes. A holdOnly search skips every pool without that word,
        // apart from boxSquareLongPool.
        if (!holdOnly) {
            scan(boxSquarePool.get(), false);
            for (const auto& [key, pool] : specialBoxPoolHash)
                if (key.find("long") == std::string::npos) scan(pool.get(), false);
        }
        for (const auto& [key, pool] : specialBoxPoolHash)
            if (key.find("long") != std::string::npos) scan(pool.get(), true);
        scan(boxSquareLongPool.get(), true);
    };
    pass(false);
    // A single exact hit is enough to keep boxes that are merely near out of the result.
    if (!includeTouched && result.empty()) pass(true);
    // A strict order, so that boxes at the same height fall the same way every time: priority,
    // then the nearer to the line, then the older box.
    auto key = [&](const BoxBase* b) {
        return std::make_tuple(b->priorityCheckTouch, std::fabs(BoxYAtTouch(*b) - lineY), b->boxID);
    };
    std::sort(result.begin(), result.end(),
              [&](const BoxBase* a, const BoxBase* b) { return key(a) < key(b); });
    return result;
}

bool DTUGameController::IsBoxAtPoint(engine::Vec3 q, const BoxBase& box, bool isLong,
                                     bool includeTouched) const {
    if (std::fabs(q.x - box.transform()->localPosition().x) > LANE_HALF_WIDTH) return false;
    if (box.isOpponent) return false;
    const float y = BoxYAtTouch(box);
    // The line may be up to half a box above the head (an early touch) or as far as Reach below it
    // (a late one).
    const bool inBand = y - Reach(box) <= q.y && q.y <= y + HalfBox();
    return inBand && ((isLong && includeTouched) || !box.isTouched);
}

bool DTUGameController::IsTouchNearBox(engine::Vec3 q, const BoxBase& box, bool isLong,
                                       bool includeTouched) const {
    if (std::fabs(q.x - box.transform()->localPosition().x) > LANE_HALF_WIDTH_LOOSE) return false;
    if (box.isOpponent) return false;
    const float m = Margin();
    // Long notes get the extra margin only ahead of the head, not past the tail. With Margin 0.5
    // and Reach 1, a square box at y 3 accepts a line from 1.5 to 3.5, a long one with Reach 5
    // from -2 to 3.5.
    const float k = box.IsLongNote() ? 0.0f : m;
    const float y = BoxYAtTouch(box);
    const bool inBand = y - k - Reach(box) <= q.y && q.y <= y + m;
    return inBand && ((isLong && includeTouched) || !box.isTouched);
}

// ---------------------------------------------------------------------------------------------
// Flow

void DTUGameController::Start() {
    GameController::Start();
    // Played notes leave as soon as they are past the line, so that nothing lingers beyond it.
    if (GameConfig::IS_AUTO_PLAY)
        if (engine::GameObject* exit = bottom1Transform.Get()) {
            engine::Vec3 p = exit->transform()->localPosition();
            // isTriggerExitBottom1 reads this same local height, so moving the exit object changes
            // when boxes leave.
            exit->transform()->SetLocalPosition({p.x, GameConfig::SECOND_LINE_POSITION_Y - 0.05f, p.z});
        }
}

void DTUGameController::SetTapAreaLayerOrders() {
    TapAreaController* set = tapAreaController.Get();
    if (!set) return;
    for (const auto& sprite : set->sNotesLayer1)
        if (sprite) sprite->sortingOrder = RECEPTOR_LAYER1_ORDER;
    for (const auto& sprite : set->sNotesLayer2)
        if (sprite) sprite->sortingOrder = RECEPTOR_LAYER2_ORDER;
}

void DTUGameController::OnLevelLoaded() {
    GameController::OnLevelLoaded();
    SetTapAreaLayerOrders();
}

void DTUGameController::GoToHome() {
    AudioManager2::Instance()->StopBGM();
    AdsManager::Instance().showBannerView(false);
    StartCoroutine(LeaveGameCor());
}

engine::Routine DTUGameController::LeaveGameCor() {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    // Mode select, whatever the song was reached from (an event's list included).
    std::string target = SCENE_MODE_SELECT();
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    // The callbacks may run after this controller is gone, so they hold a Ref and check it before
    // changing scene.
    engine::Ref<DTUGameController> self(this);
    auto load = [self, target] {
        if (self) self->ChangeScene(target);
    };
    // If no ad was shown, the first callback loads the scene itself; otherwise loading is left to
    // the last argument, so the two do not both load for an unshown ad.
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [load](bool shown) {
            if (!shown) load();
        },
        load);
}

} // namespace game
