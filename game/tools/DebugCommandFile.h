#pragma once
// The developer console without a screen: a file of commands, one a line ('#' starts a comment,
// blank lines are skipped), read and checked when the run starts, then run once the run's services
// are up, one line a frame. Each line and its answer are printed, as the console shows them.

#include "engine/core/Component.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// Runs the command lines of a file.
class DebugCommandFile : public engine::Component {
public:
    ENGINE_COMPONENT(DebugCommandFile)

    std::vector<std::string> lines;

    void Update() override;

private:
    std::size_t next_ = 0;
};

/// Reads and checks the file against the console's commands and starts running it; false with
/// `error` naming each line that would not run (nothing runs then).
bool StartDebugCommandFile(const std::filesystem::path& file, std::string& error);

} // namespace game
