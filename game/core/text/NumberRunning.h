#pragma once
// Counts a label's number from one value to another in whole steps per frame, with an optional
// prefix, suffix and thousands grouping, then calls back.

#include "engine/core/Ref.h"
#include "engine/core/TextLabel.h"

#include <functional>
#include <string>

namespace game {

/// Animated number counter on a text label.
class NumberRunning : public engine::Component {
public:
    ENGINE_COMPONENT(NumberRunning)

    /// The label written to; when unset, the label on the same object is taken on start.
    engine::Ref<engine::TextLabel> text;
    double numFrom = 0;
    double numTo = 0;
    std::string prefix;
    std::string suffix;
    /// Writes the number with grouped thousands ("1,234,567").
    bool isDotFormat = false;

    /// Starts a run from `from` to `to` over about `duration` seconds at the current frame rate.
    /// A duration of zero or less (or a zero frame time) ends the run on its first frame.
    /// A run that starts at its target calls back once, on its first frame.
    void startRun(double from, double to, float duration, std::function<void()> onFinished);
    /// Writes the text unchanged (a running count overwrites it next frame).
    void setText(const std::string& value);
    void setPrefix(const std::string& value) { prefix = value; }
    void setSuffic(const std::string& value) { suffix = value; }

    bool isRunning() const { return running_; }
    int stepPerFrame() const { return step_; }

    void Start() override;
    void Update() override;

    /// The number as the label shows it.
    std::string Format(double value) const;

private:
    void Finish();
    std::function<void()> onFinished_;
    int step_ = 0;
    bool running_ = false;
};

} // namespace game
