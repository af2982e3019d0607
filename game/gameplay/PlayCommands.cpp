/*
 * Lifts seek and skip lines out of a touch timeline and later runs them against the game
 * controller. ExtractPlayCommands fills the command list; PlayCommandRunner starts counting at
 * Begin and carries out at most one command per Update. Commands run in list order, so one that is
 * already due still waits for those before it.
 */
#include "game/gameplay/PlayCommands.h"

#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/gameplay/GameController.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace game {

namespace {
// Succeeds only when the whole of s is a number: "12x" and an empty string both fail.
template <class T>
bool Number(std::string_view s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

// The same tolerance as the touch lines: a time that falls on a frame may come out a hair late.
constexpr double TIME_TOLERANCE = 1e-6;
} // namespace

std::string ExtractPlayCommands(std::string_view text, std::vector<PlayCommand>& commands,
                                std::vector<PlayCommandError>& errors) {
    std::string out;
    out.reserve(text.size());
    int lineNo = 0;
    std::size_t from = 0;
    // The <= gives a text without a final newline its last line, and an empty text one empty line;
    // from then passes size and the loop ends.
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = text.substr(from, end - from);
        ++lineNo;
        // Everything from # on is dropped first, so a command that is already commented out is not
        // picked up.
        std::istringstream words{std::string(line.substr(0, line.find('#')))};
        std::string when, action, value, extra;
        words >> when >> action >> value >> extra;
        if (action == "seek" || action == "skip") {
            PlayCommand c;
            c.line = lineNo;
            c.kind = action == "seek" ? PlayCommand::Kind::SEEK : PlayCommand::Kind::SKIP;
            // from_chars accepts "inf" and "nan", hence the finite check. A skip may be negative,
            // a seek target may not.
            bool ok = !value.empty() && extra.empty() && Number(std::string_view(value), c.value) &&
                      std::isfinite(c.value) && (c.kind == PlayCommand::Kind::SKIP || c.value >= 0);
            if (when.starts_with("t="))
                ok = ok && Number(std::string_view(when).substr(2), c.seconds) && c.seconds >= 0;
            else if (when.starts_with("f="))
                ok = ok && (c.atFrame = true) && Number(std::string_view(when).substr(2), c.frame) &&
                     c.frame >= 0;
            else
                ok = false;
            if (ok)
                commands.push_back(c);
            else
                errors.push_back({lineNo, "expected t=SECONDS|f=FRAME seek SONG_TIME or skip SECONDS"});
            // Unreadable commands are commented out as well, so the touch reader sees neither
            // kind.
            out += "# ";
        }
        out += line;
        if (end < text.size()) out += '\n';
        from = end + 1;
    }
    return out;
}

void PlayCommandRunner::Begin() {
    startFrame_ = engine::Time::frameCount();
    startClock_ = engine::Time::realtimeSinceStartup();
    next_ = 0;
    begun_ = true;
}

void PlayCommandRunner::Update() {
    if (!begun_ || next_ >= commands.size()) return;
    const PlayCommand& c = commands[next_];
    // Both forms count from Begin: with a start at frame 100, f=600 falls due at frame 700.
    const bool due = c.atFrame
                         ? engine::Time::frameCount() - startFrame_ >= c.frame
                         : engine::Time::realtimeSinceStartup() - startClock_ + TIME_TOLERANCE >= c.seconds;
    if (!due) return;
    GameController* gc = GameController::THIS.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    // Returning before next_ advances keeps the command pending, so it is tried again on the next
    // frame.
    if (!gc || !gc->isPlaying() || !music || !music->IsClockRunning()) return;
    if (c.kind == PlayCommand::Kind::SEEK) {
        ENGINE_LOG_INFO("play command (line {}): seek from {:.3f}s to {:.3f}s", c.line,
                        music->GetCurrentTimePlay(), c.value);
        gc->SeekToTime(c.value);
    } else {
        ENGINE_LOG_INFO("play command (line {}): skip {:.3f}s from {:.3f}s", c.line, c.value,
                        music->GetCurrentTimePlay());
        gc->SkipTime(c.value);
    }
    ++next_;
}

} // namespace game
