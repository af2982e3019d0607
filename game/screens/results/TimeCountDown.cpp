/*
 * Counts down in ticks against the real-time clock. StartRun stores the length and the callbacks;
 * Update subtracts the time that passed, reports a lower second and rewrites the label. The finish
 * callback may start a new run from inside the call, and Update then carries on with that run.
 */
#include "game/screens/results/TimeCountDown.h"

#include "engine/time/Time.h"
#include "game/core/text/GameUtils.h"
#include "game/core/text/TextTranslator.h"

#include <algorithm>
#include <cmath>

namespace game {

void TimeCountDown::Start() {
    if (!text) text = engine::Ref<engine::ui::Text>(gameObject()->GetComponent<engine::ui::Text>());
    TranslateTexts();
    // A preset 10.7 starts as 10. The callbacks go in by value, so StartRun can move them back
    // into the same fields.
    if (time > 0 && !isRunning) StartRun(std::floor(time), onFinished, onSecond);
}

void TimeCountDown::TranslateTexts() {
    const TextTranslator* translator = TextTranslator::Instance();
    prefixText_ =
        prefixTxt.empty() ? std::string() : translator->GetCurrentLanguageTextByContentDefault(prefixTxt);
    suffixText_ = endTxt.empty() ? std::string() : translator->GetCurrentLanguageTextByContentDefault(endTxt);
}

void TimeCountDown::StartRun(float seconds, std::function<void(bool)> finished,
                             std::function<void(int)> second) {
    // A run started before this component's own start still shows its texts.
    TranslateTexts();
    time = seconds;
    lastTickTime = engine::Time::realtimeSinceStartup();
    isRunning = true;
    isUpdateText = true;
    onFinished = std::move(finished);
    onSecond = std::move(second);
    // The starting second counts as already reported: a run of 10 calls back first with 9.
    lastShownSeconds = static_cast<int>(seconds);
    Refresh();
}

int TimeCountDown::ShownSeconds() const {
    // Rounds up, so 0.3 s left still shows 1, while GetTime cuts the same value to 0.
    return std::max(0, static_cast<int>(std::ceil(time)));
}

int TimeCountDown::GetTime() const {
    return std::max(0, static_cast<int>(time));
}

void TimeCountDown::setText(const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

std::string TimeCountDown::LabelText(int seconds) const {
    return prefixText_ + (isTimeFormat ? GameUtils::FormatDuration(seconds) : std::to_string(seconds)) +
           suffixText_;
}

void TimeCountDown::Refresh() {
    if (isUpdateText) setText(LabelText(ShownSeconds()));
}

void TimeCountDown::Update() {
    if (!isRunning) return;
    // The end once the time has run out: 0 was shown by the tick that got there.
    if (time <= 0) {
        isRunning = false;
        if (onFinished) {
            // Calls a copy, because the callback may call StartRun, which replaces onFinished
            // while it is still executing. isRunning is cleared beforehand so that the check below
            // can tell a restart from a plain end.
            auto finished = onFinished;
            finished(true);
        }
        if (!isRunning) return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (now < lastTickTime + updateInterval) return;
    // Subtracts the measured time, not updateInterval, so late frames do not make the countdown
    // run slow.
    time -= static_cast<float>(now - lastTickTime);
    lastTickTime = now;
    const int s = ShownSeconds();
    if (s < lastShownSeconds) {
        lastShownSeconds = s;
        if (onSecond) onSecond(s);
    }
    Refresh();
}

} // namespace game
