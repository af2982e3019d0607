#pragma once
// Play commands in a touch timeline: besides touches and keys, a line can move the song.
//   t=12.0 seek 40.5     jump to song time 40.5 s
//   f=600 skip 5         jump 5 s forward
// They are taken out of the text before the touch lines are read (each becomes a comment, so the
// remaining lines keep their numbers) and are run by a PlayCommandRunner on the same clock as the
// touches: counted from when the timeline starts playing. A command due while the song is not
// playing (loading, the countdown, a pause) waits until it plays.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One seek or skip.
struct PlayCommand {
    enum class Kind { SEEK, SKIP };
    bool atFrame = false;
    std::int64_t frame = 0;
    double seconds = 0;
    Kind kind = Kind::SEEK;
    float value = 0;
    int line = 0;
};

/// A line that looked like a command and could not be read.
struct PlayCommandError {
    int line = 0;
    std::string message;
};

/// The text without its command lines; the commands and the bad command lines are appended.
std::string ExtractPlayCommands(std::string_view text, std::vector<PlayCommand>& commands,
                                std::vector<PlayCommandError>& errors);

/// Runs play commands against the running game controller.
class PlayCommandRunner : public engine::Component {
public:
    ENGINE_COMPONENT(PlayCommandRunner)

    std::vector<PlayCommand> commands;

    /// Starts the clock of the commands now.
    void Begin();
    void Update() override;

private:
    std::int64_t startFrame_ = 0;
    double startClock_ = 0;
    std::size_t next_ = 0;
    bool begun_ = false;
};

} // namespace game
