#pragma once
// What the command line asks of a run beyond the engine: start a song straight away (through the
// home screen, as a player would), play it automatically or from a touch timeline, write the
// result record whenever the result screen comes up, and end a headless run there once that
// screen has been drawn (so --screenshot shows it).

#include <filesystem>
#include <optional>
#include <string>

namespace game {

/// Options of a song run from the command line.
struct SongRunOptions {
    std::string songId;               ///< empty: no song is started (unless demo)
    int difficulty = 1;               ///< 0 easy, 1 normal, 2 hard, 3 hell
    bool autoplay = false;            ///< automatic play that scores
    bool botplay = false;             ///< plays without recording a score
    bool story = false;               ///< the song starts in story mode (its week plays on)
    bool demo = false;                ///< without songId: the first built-in song, in automatic play
    std::filesystem::path resultJson; ///< where the result record goes (empty: nowhere)
    std::filesystem::path touches;    ///< a scripted touch timeline played from the game scene's load
    bool stopOnResult = false;        ///< end the run once the result screen has been drawn
};

/// Sets up the run's session; call after the first scene has loaded and before the first frame.
/// Without a song (and no demo) only the result record is set up. False when the options cannot
/// be used (unknown song, a touch timeline that cannot be read or has bad lines; nothing is
/// played): `error`, when given, receives what is wrong, one line per problem.
bool StartSongSession(const SongRunOptions& options, std::string* error = nullptr);

/// True once the session's song reached the result screen.
bool SongSessionReachedResult();

/// How far the song in play has got.
struct SongProgress {
    std::string songName; ///< the song's name
    float seconds = 0;    ///< music time played
    float length = 0;     ///< length of the music
};
/// The progress of the song in play; empty outside the game scene or before its music loaded.
std::optional<SongProgress> SongSessionProgress();

/// Why the result record could not be written ("cannot write 'x.json': ..."), empty otherwise.
const std::string& SongSessionOutputError();

/// The result record of the last game as JSON text (outcome, judgement counts, misses, score,
/// accuracy, top percent, whether the game played itself, the coins and gacha items granted).
std::string LastResultJson();

} // namespace game
