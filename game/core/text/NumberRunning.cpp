/*
 * Moves a number towards its target by a fixed whole step per frame and writes it to a label.
 * startRun derives the step from the frame time at that moment; Update adds it until one more step
 * would reach or pass the target, where Finish sets the exact value and calls back.
 */
#include "game/core/text/NumberRunning.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/text/StringUtils.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace game {

void NumberRunning::Start() {
    if (!text) text = GetComponent<engine::TextLabel>();
}

void NumberRunning::startRun(double from, double to, float duration, std::function<void()> onFinished) {
    numFrom = from;
    numTo = to;
    onFinished_ = std::move(onFinished);
    running_ = true;
    double d = engine::Time::deltaTime();
    if (duration <= 0 || d <= 0) {
        step_ = 0; // finishes on the first frame instead of counting with an undefined step
        return;
    }
    double q = (to - from) / (duration / d);
    if (!std::isfinite(q) || std::fabs(q) > std::numeric_limits<int>::max())
        q = q > 0 ? std::numeric_limits<int>::max() : -std::numeric_limits<int>::max();
    // Cutting to a whole step can lengthen a run: 0 to 130 in one second at 0.02 s a frame gives
    // 2.6, steps by 2 and takes 65 frames. A step cut to 0 would end the run at once, hence the
    // minimum of 1 either way.
    step_ = static_cast<int>(q);
    if (step_ == 0 && from != to) step_ = from < to ? 1 : -1;
}

void NumberRunning::setText(const std::string& value) {
    if (text) text->SetText(value);
}

void NumberRunning::Finish() {
    numFrom = numTo;
    running_ = false;
    // The state is cleared and the callback moved out before the call, so the callback may itself
    // call startRun.
    if (auto cb = std::move(onFinished_)) cb();
}

void NumberRunning::Update() {
    if (!running_) return;
    const double s = step_;
    if (s == 0)
        Finish();
    else if (s < 1) {
        if (numFrom > numTo - s)
            numFrom += s;
        else
            Finish();
    } else {
        if (numFrom < numTo - s)
            numFrom += s;
        else
            Finish();
    }
    setText(prefix + Format(numFrom) + suffix);
}

std::string NumberRunning::Format(double value) const {
    if (!isDotFormat) return fmt::format("{}", value);
    // Grouped as every other number of the game, at any size: a whole-number conversion breaks
    // at 2^63.
    return StringUtils::FormatThousands(value);
}

} // namespace game
