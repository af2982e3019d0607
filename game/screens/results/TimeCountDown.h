#pragma once
// A countdown label on real time (unaffected by pause and time scale): it shows the seconds left
// (or a duration text), calls back once per whole second and once at the end. It never shows or
// reports a second below 0: the tick that crosses 0 shows 0 and the end follows in the next frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

/// A countdown label.
class TimeCountDown : public engine::Component {
public:
    ENGINE_COMPONENT(TimeCountDown)

    engine::Ref<engine::ui::Text> text;
    /// Write a duration ("1h 2m 5sec") instead of a number.
    bool isTimeFormat = false;
    /// Texts before and after the number, translated on start.
    std::string prefixTxt, endTxt;
    /// Seconds left; a value set before start starts the countdown by itself.
    float time = 0;
    bool isRunning = false;
    bool isUpdateText = true;
    /// The last whole second reported.
    int lastShownSeconds = 0;
    std::function<void(bool)> onFinished;
    std::function<void(int)> onSecond;
    /// Seconds between ticks.
    float updateInterval = 1.0f;
    /// Real time of the last tick.
    double lastTickTime = 0;

    void StartRun(float seconds, std::function<void(bool)> finished, std::function<void(int)> second);
    /// Stops without touching the label.
    void Stop() { isRunning = false; }
    /// Whole seconds left, never below 0.
    int GetTime() const;
    void setText(const std::string& value);
    void setUpdateTextFlag(bool flag) { isUpdateText = flag; }
    /// The label's text for `seconds` left.
    std::string LabelText(int seconds) const;

    void Start() override;
    void Update() override;

private:
    void Refresh();
    void TranslateTexts();
    int ShownSeconds() const;
    std::string prefixText_, suffixText_;
};

} // namespace game
