/*
 * Turns a typed line into at most one call of a registered action. Check and Execute both go
 * through Parse, which splits the line, looks the command up in commands_ and converts its
 * argument, but only Execute goes on to run the action. While the action runs, a LogCapture hangs
 * an extra sink on the engine's logger, and the lines it collects become the answer's output. A
 * bare "help" is handled ahead of the table in both.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/debug/Log.h"

#include <charconv>
#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>

namespace engine::debug {
namespace {

// The result is a view into the caller's text, so it lives no longer than that text. Blank input
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Keeps what is logged while a command runs.
class LinesSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is the message without the "[info]" style prefix, and only a view that
        // spdlog lends for this call, hence the copy.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

// Info lines reach the console even when the run's log shows only warnings; the run's own sinks
// keep showing what they showed before.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<LinesSink>()) {
        spdlog::logger& logger = Logger();
        before_ = logger.level();
        // Each old sink takes over the logger's threshold before the logger itself is lowered.
        // With the logger at warn and a sink at trace, the sink rises to warn and the logger drops
        // to info, so an info line passes the logger, is refused by the old sink and lands in
        // sink_ alone.
        for (auto& s : logger.sinks()) {
            sinkLevels_.push_back(s->level());
            s->set_level(std::max(s->level(), before_));
        }
        logger.sinks().push_back(sink_);
        // A logger already at debug stays there, so debug lines are captured too.
        logger.set_level(std::min(before_, spdlog::level::info));
    }
    ~LogCapture() {
        spdlog::logger& logger = Logger();
        // Relies on sink_ still being the last sink: whatever is added during the capture must be
        // gone by now.
        logger.sinks().pop_back();
        for (std::size_t i = 0; i < sinkLevels_.size() && i < logger.sinks().size(); ++i)
            logger.sinks()[i]->set_level(sinkLevels_[i]);
        logger.set_level(before_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> Take() { return std::move(sink_->lines); }

private:
    std::shared_ptr<LinesSink> sink_;
    spdlog::level::level_enum before_;
    std::vector<spdlog::level::level_enum> sinkLevels_;
};

const char* KindName(DebugConsole::ArgKind kind) {
    switch (kind) {
    case DebugConsole::ArgKind::INT:
        return "a whole number";
    case DebugConsole::ArgKind::FLOAT:
        return "a number";
    case DebugConsole::ArgKind::TEXT:
        return "a text";
    case DebugConsole::ArgKind::NONE:
        break;
    }
    return "nothing";
}

template <class T>
bool ReadWhole(std::string_view text, T& value) {
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12x" or, for an int, "3.5". Numbers out of range fail through ec.
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end;
}

} // namespace

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

void DebugConsole::Register(std::string name, std::string description, ArgKind arg, Action action) {
    Command command{std::move(name), std::move(description), arg, std::move(action)};
    for (Command& c : commands_)
        if (c.name == command.name) {
            // Replaced in place, so the command keeps its position in the "help" listing.
            c = std::move(command);
            return;
        }
    commands_.push_back(std::move(command));
}

const DebugConsole::Command* DebugConsole::Find(std::string_view name) const {
    for (const Command& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

// An empty result means success, and only then is arg set. "spawn  3 " trims to "spawn  3", giving
// the name "spawn" and the rest "3". On success command points into commands_, so it is valid only
// until the table changes.
std::string DebugConsole::Parse(std::string_view line, const Command*& command, Arg& arg) const {
    line = Trim(line);
    const auto space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    command = Find(name);
    if (!command) return "unknown command '" + std::string(name) + "' (help lists the commands)";
    const std::string usage = " (" + command->name + " takes " + KindName(command->arg) + ")";
    if (rest.empty() && command->arg != ArgKind::NONE) return "missing argument" + usage;
    switch (command->arg) {
    case ArgKind::NONE:
        if (!rest.empty()) return "bad argument '" + std::string(rest) + "'" + usage;
        arg = std::monostate{};
        return {};
    case ArgKind::INT: {
        int value = 0;
        if (!ReadWhole(rest, value)) return "bad argument '" + std::string(rest) + "'" + usage;
        arg = value;
        return {};
    }
    case ArgKind::FLOAT: {
        float value = 0;
        if (!ReadWhole(rest, value)) return "bad argument '" + std::string(rest) + "'" + usage;
        arg = value;
        return {};
    }
    case ArgKind::TEXT:
        // Spaces inside the text survive, since only the ends were trimmed.
        arg = std::string(rest);
        return {};
    }
    return {};
}

std::string DebugConsole::Check(std::string_view line) const {
    if (Trim(line) == "help") return {};
    const Command* command = nullptr;
    Arg arg;
    return Parse(line, command, arg);
}

DebugConsole::Answer DebugConsole::Execute(std::string_view line) {
    Answer answer;
    if (Trim(line) == "help") {
        answer.ok = true;
        for (const Command& c : commands_) answer.output.push_back(c.name + " - " + c.description);
        return answer;
    }
    const Command* command = nullptr;
    Arg arg;
    answer.error = Parse(line, command, arg);
    if (!answer.error.empty()) return answer;
    // The action may replace the table (a scene start registering again): run a copy.
    const Action action = command->action;
    LogCapture capture;
    // A command registered without an action still answers ok; calling an empty std::function
    // would throw.
    if (action) action(arg);
    answer.output = capture.Take();
    answer.ok = true;
    return answer;
}

} // namespace engine::debug
