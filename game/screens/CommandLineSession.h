#pragma once
// What the command line asks of a run beyond the engine: start a song straight away (through the
// home screen, as a player would), play it automatically or from a touch timeline, write the
// result record when the result screen comes up, and end a headless run there.

#include <filesystem>
#include <string>

namespace game {

/// Options of a song run from the command line.
struct SongRunOptions {
    std::string songId;               ///< empty: no song is started
    int difficulty = 1;               ///< 0 easy, 1 normal, 2 hard, 3 hell
    bool autoplay = false;            ///< automatic play that scores
    bool botplay = false;             ///< plays without recording a score
    std::filesystem::path resultJson; ///< where the result record goes (empty: nowhere)
    std::filesystem::path touches;    ///< a scripted touch timeline played from the game scene's load
    bool stopOnResult = false;        ///< end the run when the result screen loads
};

/// Sets up the run's song session; call after the first scene has loaded. False (logged) when the
/// options cannot be used (unknown song, unreadable timeline).
bool StartSongSession(const SongRunOptions& options);

/// True once the session's song reached the result screen.
bool SongSessionReachedResult();

/// Why the result record could not be written ("cannot write 'x.json': ..."), empty otherwise.
const std::string& SongSessionOutputError();

/// The result record of the last game as JSON text (outcome, judgement counts, misses, score,
/// accuracy, top percent).
std::string LastResultJson();

} // namespace game
