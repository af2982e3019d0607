#pragma once
// Scripted input for tests and headless runs: touch and key events at given frames or times,
// counted from when the script starts playing (the first frame after Play is frame 1; times are
// seconds of the run's clock, which is virtual in headless runs). Events due in the same frame
// are delivered in the order they were added.
//
// The text form has one event per line; '#' starts a comment:
//   t=1.250 down 0 540 1700     finger 0 touches (540, 1700) at 1.25 s
//   t=1.300 move 0 560 1700
//   f=120 up 0                  finger 0 lifts where it was, in frame 120 (or "up 0 x y")
//   f=121 cancel 1
//   t=2.0 key D down            key names as KeyCodeFromName reads them
// Malformed lines are kept in errors() with their line number and skipped (with a warning, unless
// the caller reports them itself).

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class InputSystem;

/// A timeline of input events.
class ScriptedInput : public std::enable_shared_from_this<ScriptedInput> {
public:
    /// When an event is due: at a frame, or at a time, since playback began.
    struct When {
        bool atFrame = true;
        std::int64_t frame = 0;
        double seconds = 0;
        static When Frame(std::int64_t f) { return {true, f, 0}; }
        static When Time(double s) { return {false, 0, s}; }
    };
    /// One scheduled event.
    struct Step {
        When when;
        InputEvent event;
        int line = 0; ///< source line in the text form, 0 when added in code
    };
    /// A line of the text form that was skipped.
    struct ParseError {
        int line;
        std::string message;
    };

    /// Adds an event.
    ScriptedInput& Add(When when, const InputEvent& event, int line = 0);
    ScriptedInput& Down(When when, int finger, Vec2 position) {
        return Add(when, InputEvent::TouchDown(finger, position));
    }
    ScriptedInput& Move(When when, int finger, Vec2 position) {
        return Add(when, InputEvent::TouchMove(finger, position));
    }
    ScriptedInput& Up(When when, int finger) { return Add(when, InputEvent::TouchUp(finger)); }
    ScriptedInput& Up(When when, int finger, Vec2 position) {
        return Add(when, InputEvent::TouchUp(finger, position));
    }
    ScriptedInput& Cancel(When when, int finger) { return Add(when, InputEvent::TouchCancel(finger)); }
    ScriptedInput& Key(When when, KeyCode key, bool down) { return Add(when, InputEvent::Key(key, down)); }

    /// Reads the text form; skipped lines are in errors() and, when `warn`, logged as warnings.
    static std::shared_ptr<ScriptedInput>
    Parse(std::string_view text, std::string_view sourceName = "input script", bool warn = true);
    /// Reads the text form from a file; null (with a warning) when it cannot be read.
    static std::shared_ptr<ScriptedInput> LoadFile(const std::filesystem::path& file, bool warn = true);

    /// The scheduled events in the order added.
    const std::vector<Step>& steps() const { return steps_; }
    /// The lines the text form skipped.
    const std::vector<ParseError>& errors() const { return errors_; }

    /// Plays the script on this run's input from the next frame on (from the start again when it
    /// already played). The script must be held by a shared_ptr.
    void Play();
    /// Stops playing; events not yet delivered are dropped.
    void Stop();
    /// True while it is playing and has events left.
    bool isPlaying() const { return playing_ && !finished(); }
    /// True when every event has been delivered (or it was stopped).
    bool finished() const { return stopped_ || next_ >= steps_.size(); }

    /// For the input system: starts counting frames and time from this point.
    void BeginPlayback(std::int64_t frame, double clock);
    /// For the input system: pushes the events due at this frame and clock.
    void Pump(InputSystem& system, std::int64_t frame, double clock);

private:
    std::vector<Step> steps_;
    std::vector<ParseError> errors_;
    std::vector<bool> delivered_;
    std::size_t next_ = 0; ///< events before this one are all delivered
    bool playing_ = false;
    bool stopped_ = false;
    std::int64_t startFrame_ = 0;
    double startClock_ = 0;
};

} // namespace engine::input
