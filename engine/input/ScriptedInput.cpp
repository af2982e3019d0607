/*
 * Reads input scripts from text and plays them back as if the events came from a device. Parse
 * turns each good line into a step and records an error for each bad one; Play hands the script to
 * the InputSystem, which calls BeginPlayback once and then Pump every frame. Step times and frames
 * count from that start. steps_ and delivered_ run in parallel, and next_ marks the first step
 * still waiting.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/debug/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/store/FileIO.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::input {

namespace {
// The run's clock adds up frame times, so a time that falls exactly on a frame may come out a
// hair early or late; this much is taken as on time.
constexpr double TIME_TOLERANCE = 1e-6;

// The tokens are views into the line, so they are valid only as long as its text. Carriage returns
// count as blanks, which lets files with Windows line ends parse alike.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <class N>
bool ParseNumber(std::string_view text, N& out) {
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole token must be used up, so "12x" is refused rather than read as 12. `out` is left
    // alone on failure.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars accepts "inf" and "nan", which would make a step time or position meaningless.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

// Parses one line into `step`; the error message when it is malformed.
std::optional<std::string> ParseLine(const std::vector<std::string_view>& t, ScriptedInput::Step& step) {
    // Needs at least one token; Parse skips blank lines before calling.
    std::string_view when = t[0];
    if (when.starts_with("t=")) {
        double s = 0;
        if (!ParseNumber(when.substr(2), s) || s < 0) return "bad time '" + std::string(when) + "'";
        step.when = ScriptedInput::When::Time(s);
    } else if (when.starts_with("f=")) {
        std::int64_t f = 0;
        if (!ParseNumber(when.substr(2), f) || f < 0) return "bad frame '" + std::string(when) + "'";
        step.when = ScriptedInput::When::Frame(f);
    } else {
        return "expected t=SECONDS or f=FRAME, got '" + std::string(when) + "'";
    }
    if (t.size() < 2) return std::string("missing action");
    const std::string_view action = t[1];

    if (action == "key") {
        if (t.size() != 4) return std::string("expected: key NAME down|up");
        auto key = KeyCodeFromName(t[2]);
        if (!key || *key == KeyCode::None) return "unknown key '" + std::string(t[2]) + "'";
        if (t[3] != "down" && t[3] != "up") return "expected down or up, got '" + std::string(t[3]) + "'";
        step.event = InputEvent::Key(*key, t[3] == "down");
        return std::nullopt;
    }

    const bool positioned = action == "down" || action == "move";
    if (!positioned && action != "up" && action != "cancel")
        return "unknown action '" + std::string(action) + "'";
    if (t.size() < 3) return "expected a finger id after '" + std::string(action) + "'";
    int finger = 0;
    if (!ParseNumber(t[2], finger) || finger < 0) return "bad finger id '" + std::string(t[2]) + "'";
    const std::size_t extra = t.size() - 3;
    // A lift may come with or without a position, so "up 0" and "up 0 5 9" both parse, while "up 0
    // 5" has one extra token and is refused below.
    const bool wantsPosition = positioned || (action == "up" && extra == 2);
    if (action == "cancel" ? extra != 0 : (wantsPosition ? extra != 2 : extra != 0))
        return positioned
                   ? "expected: " + std::string(action) + " FINGER X Y"
                   : "expected: " + std::string(action) + (action == "up" ? " FINGER [X Y]" : " FINGER");
    Vec2 p{};
    if (wantsPosition && (!ParseNumber(t[3], p.x) || !ParseNumber(t[4], p.y)))
        return "bad position '" + std::string(t[3]) + " " + std::string(t[4]) + "'";
    if (action == "down")
        step.event = InputEvent::TouchDown(finger, p);
    else if (action == "move")
        step.event = InputEvent::TouchMove(finger, p);
    else if (action == "cancel")
        step.event = InputEvent::TouchCancel(finger);
    else
        step.event = wantsPosition ? InputEvent::TouchUp(finger, p) : InputEvent::TouchUp(finger);
    return std::nullopt;
}
} // namespace

ScriptedInput& ScriptedInput::Add(When when, const InputEvent& event, int line) {
    steps_.push_back({when, event, line});
    // Pump indexes both vectors with the same number, so they must grow together.
    delivered_.push_back(false);
    return *this;
}

std::shared_ptr<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view sourceName,
                                                    bool warn) {
    auto script = std::make_shared<ScriptedInput>();
    int lineNumber = 0;
    std::size_t start = 0;
    // With <= the text after the last newline is handled too, even when empty; end + 1 then passes
    // the size and stops the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Cut before splitting, so a line holding only a comment has no tokens, yet it still
        // counts in lineNumber.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        Step step;
        if (auto error = ParseLine(tokens, step)) {
            if (warn) ENGINE_LOG_WARN("{} line {}: {}; line skipped", sourceName, lineNumber, *error);
            // Recorded whether or not `warn` is set, so a quiet caller can still inspect the
            // errors. The message is moved out, hence after the log call.
            script->errors_.push_back({lineNumber, std::move(*error)});
            continue;
        }
        script->Add(step.when, step.event, lineNumber);
    }
    return script;
}

std::shared_ptr<ScriptedInput> ScriptedInput::LoadFile(const std::filesystem::path& file, bool warn) {
    auto text = store::ReadTextFile(file);
    // An unreadable file is logged even when `warn` is false, which covers only malformed lines.
    if (!text) {
        ENGINE_LOG_WARN("input script {} cannot be read", file.string());
        return nullptr;
    }
    return Parse(*text, file.string(), warn);
}

void ScriptedInput::Play() {
    // The lock is empty when no shared_ptr owns the script, for example one on the stack; the
    // system could not share ownership of it then.
    auto self = weak_from_this().lock();
    if (!self) {
        ENGINE_LOG_ERROR("input script: Play needs the script to be held by a shared_ptr");
        return;
    }
    InputSystem::Instance()->Play(std::move(self));
}

void ScriptedInput::Stop() {
    stopped_ = true;
    playing_ = false;
}

// Clears all progress, so a script that has ended or been stopped can play again from its first
// step.
void ScriptedInput::BeginPlayback(std::int64_t frame, double clock) {
    startFrame_ = frame;
    startClock_ = clock;
    delivered_.assign(steps_.size(), false);
    next_ = 0;
    playing_ = true;
    stopped_ = false;
}

// Pushes the steps that have come due since the start, each once per playback. Steps need not be
// sorted by time: the scan passes over those not yet due, and steps due in the same frame go out
// in the order they were added.
void ScriptedInput::Pump(InputSystem& system, std::int64_t frame, double clock) {
    if (!playing_ || stopped_) return;
    const std::int64_t f = frame - startFrame_;
    const double t = clock - startClock_;
    for (std::size_t i = next_; i < steps_.size(); ++i) {
        if (delivered_[i]) continue;
        const When& w = steps_[i].when;
        const bool due = w.atFrame ? w.frame <= f : w.seconds <= t + TIME_TOLERANCE;
        if (!due) continue;
        // A timed event happened at its own moment, which may fall between two frames.
        InputEvent e = steps_[i].event;
        // Started at clock 10, a step at t=0.5 that is pumped at 10.51 is stamped 10.5. A step set
        // by frame takes the current clock, and an event that already has a time keeps it.
        if (e.time < 0) e.time = w.atFrame ? clock : startClock_ + w.seconds;
        system.Push(e);
        delivered_[i] = true;
    }
    while (next_ < steps_.size() && delivered_[next_]) ++next_;
    if (finished()) playing_ = false;
}

} // namespace engine::input
