/*
 * Turns a press on a lane into the look of that lane's receptor on one or both rows. The four
 * public functions differ only in the press kind they pass to Play, which runs the first row and,
 * when asked, the second. PlayOnRow hands the press to the row's controller if there is one, or
 * else plays the lane image and moves its transform itself. Nothing is stored here: the state
 * lives in the images, their transforms and the running tweens.
 */
#include "game/gameplay/ReceptorAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/TapAreaController.h"
#include "game/presentation/ImageAnimate.h"

namespace game {
namespace {
enum class Press { TAP, MISS, HOLD_START, HOLD_END };

ImageAnimate* LaneImage(const ReceptorRow& row, int lane) {
    if (!row.laneImages) return nullptr;
    // Adding 4 keeps the index in 0 to 3 for a negative lane too, since % keeps the sign: -1 gives
    // 3, and 5 gives 1.
    const auto index = static_cast<std::size_t>(((lane % 4) + 4) % 4);
    return index < row.laneImages->size() ? (*row.laneImages)[index].Get() : nullptr;
}

// Keeps the current x and z, so a tween to this point moves the image only vertically.
engine::Vec3 AtHeight(engine::Transform* t, float y) {
    engine::Vec3 p = t->localPosition();
    p.y = y;
    return p;
}

void PlayOnRow(const ReceptorRow& row, int lane, bool secondRow, Press press) {
    if (TapAreaController* set = row.controller) {
        switch (press) {
        case Press::TAP:
            set->PlayTouchAnim(lane, secondRow);
            break;
        case Press::MISS:
            set->PlayMissAnim(lane, secondRow);
            break;
        case Press::HOLD_START:
            set->StartLongTouchAnim(lane, secondRow);
            break;
        case Press::HOLD_END:
            set->EndLongTouchAnim(lane, secondRow);
            break;
        }
        return;
    }
    ImageAnimate* image = LaneImage(row, lane);
    if (!image) return;
    engine::Transform* t = image->transform();
    const float dip = secondRow ? RECEPTOR_DIP : -RECEPTOR_DIP;
    switch (press) {
    case Press::TAP: {
        image->isLoop = false;
        image->Play();
        // A dip still running from an earlier press would pull at the same position. Both targets
        // below are fixed heights, so quick taps do not add up and the image still returns to 0.
        engine::tween::KillAll(t);
        auto s = engine::tween::Sequence::Create();
        s.Append(engine::tween::MoveLocal(t, AtHeight(t, dip), RECEPTOR_DIP_TIME))
            .Append(engine::tween::MoveLocal(t, AtHeight(t, 0), RECEPTOR_DIP_TIME));
        s.SetTarget(image->gameObject());
        break;
    }
    case Press::MISS:
        image->isLoop = false;
        image->Play("press");
        break;
    case Press::HOLD_START:
        image->isLoop = true;
        image->Play();
        engine::tween::KillAll(t);
        engine::tween::MoveLocal(t, AtHeight(t, dip), RECEPTOR_DIP_TIME);
        break;
    case Press::HOLD_END:
        image->Stop();
        engine::tween::KillAll(t);
        engine::tween::MoveLocal(t, AtHeight(t, 0), RECEPTOR_DIP_TIME);
        break;
    }
}

void Play(const ReceptorRows& rows, int lane, bool secondRowToo, Press press) {
    PlayOnRow(rows.first, lane, false, press);
    if (secondRowToo) PlayOnRow(rows.second, lane, true, press);
}
} // namespace

void PlayTouchAnim(const ReceptorRows& rows, int lane, bool secondRowToo) {
    Play(rows, lane, secondRowToo, Press::TAP);
}

void PlayTouchAnimMiss(const ReceptorRows& rows, int lane, bool secondRowToo) {
    Play(rows, lane, secondRowToo, Press::MISS);
}

void StartLoopTouchAnim(const ReceptorRows& rows, int lane, bool secondRowToo) {
    Play(rows, lane, secondRowToo, Press::HOLD_START);
}

void StopLoopTouchAnime(const ReceptorRows& rows, int lane, bool secondRowToo) {
    Play(rows, lane, secondRowToo, Press::HOLD_END);
}

} // namespace game
