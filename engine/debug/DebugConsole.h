#pragma once
// The developer console's command table: each command has a name, a description shown by "help"
// and one argument of a fixed kind, parsed from the rest of the typed line before the command
// runs. A line that names no command, or whose argument does not read as the command's kind, runs
// nothing and answers with a message saying why. What a command writes to the engine log while
// it runs is handed back with its answer, so a console can show it beside the typed line.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::debug {

/// The console's commands and their dispatch.
class DebugConsole {
public:
    /// What a command takes after its name.
    enum class ArgKind { NONE, INT, FLOAT, TEXT };
    /// A parsed argument: nothing, a whole number, a number or the rest of the line.
    using Arg = std::variant<std::monostate, int, float, std::string>;
    using Action = std::function<void(const Arg&)>;

    struct Command {
        std::string name;
        std::string description;
        ArgKind arg = ArgKind::NONE;
        Action action;
    };

    /// The answer to one line.
    struct Answer {
        bool ok = false;
        /// Why the line ran nothing (empty when it ran).
        std::string error;
        /// The engine log lines written while the command ran.
        std::vector<std::string> output;
    };

    /// The run's console.
    static DebugConsole& Instance();

    /// Adds a command, replacing one of the same name.
    void Register(std::string name, std::string description, ArgKind arg, Action action);
    /// Forgets every command.
    void Clear() { commands_.clear(); }
    const std::vector<Command>& Commands() const { return commands_; }

    /// Reads a line without running it: empty when it would run, else why it would not.
    std::string Check(std::string_view line) const;
    /// Runs a line ("help" lists the commands).
    Answer Execute(std::string_view line);

private:
    const Command* Find(std::string_view name) const;
    std::string Parse(std::string_view line, const Command*& command, Arg& arg) const;

    std::vector<Command> commands_;
};

} // namespace engine::debug
