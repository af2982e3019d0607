#pragma once
// What a press looks like on the receptor rows: a tap flashes and dips the lane's receptor, a held
// hold keeps it down and animating, a press with nothing to hit plays the lane's press animation.
// A row with a TapAreaController plays its animator and receptor states; a row without one plays
// the lane's frame animation and dips it itself (down on the first row, up on the rising row).
// The game controller keeps the rows and calls these for its own operations of the same names.

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class ImageAnimate;
class TapAreaController;

/// One receptor row as the animations see it.
struct ReceptorRow {
    /// The row's receptor set; null when the row has no animator.
    TapAreaController* controller = nullptr;
    /// The row's per-lane frame animations (index = lane mod 4); may be null.
    const std::vector<engine::Ref<ImageAnimate>>* laneImages = nullptr;
};

/// The two rows of a game scene; the second is the rising-note row and may be empty.
struct ReceptorRows {
    ReceptorRow first;
    ReceptorRow second;
};

/// How far a lane image dips on a press, and how long each half of the dip takes.
inline constexpr float RECEPTOR_DIP = 0.18f;
inline constexpr float RECEPTOR_DIP_TIME = 0.1f;

/// A tap on the lane, on the first row and, when `secondRowToo`, on the second.
void PlayTouchAnim(const ReceptorRows& rows, int lane, bool secondRowToo);
/// A press with nothing to hit (or a wrong tap) on the lane.
void PlayTouchAnimMiss(const ReceptorRows& rows, int lane, bool secondRowToo);
/// A hold starts on the lane.
void StartLoopTouchAnim(const ReceptorRows& rows, int lane, bool secondRowToo);
/// A hold ends on the lane.
void StopLoopTouchAnime(const ReceptorRows& rows, int lane, bool secondRowToo);

} // namespace game
