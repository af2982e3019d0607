#pragma once
// A headless engine with the real "Game" scene playing a small song written for the test: its
// chart, its stage and a tone as its audio, in a temporary resource root, with a throw-away
// preference store and a level controller whose catalogue holds that one song.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

/// One chart note: time and hold length in milliseconds, lane 0-3, the player's or the opponent's.
struct FixtureNote {
    int ms = 0;
    int lane = 0;
    int lengthMs = 0;
    bool player = true;
};

/// The song a test plays.
struct FixtureSong {
    std::vector<FixtureNote> notes;
    /// Length of the audio in seconds.
    double seconds = 6.0;
    int bpm = 120;
    /// The stage's maximum health (0: the configured default).
    int stageMaxHealth = 0;
    /// The chart header's speed factor; none leaves it out of the header.
    std::optional<float> speed = 1.0f;
    /// Components added to the stage root (JSON objects, comma-separated), and packaged text files
    /// (path without extension, contents) they may name.
    std::string stageComponents;
    std::vector<std::pair<std::string, std::string>> files;
    /// More fields of the stage's MapData and of its hero's Character (JSON members, comma-separated).
    std::string stageFields;
    std::string heroFields;
    /// More fields of the rival's Character (JSON members, comma-separated).
    std::string rivalFields;
    /// More children of the stage root (JSON objects, comma-separated).
    std::string stageChildren;
    /// Components of both singers' drawn child (JSON objects, comma-separated); none draws nothing.
    std::string singerArt;
};

/// Gives the song's stage a director: an animator with an AnimationTool that plays the clip events
/// `events` (JSON objects, comma-separated, e.g. {"time":0,"function":"SetMapZoom","string":"1:0"})
/// once the song is `atSeconds` in, cued by a timed stage rule as a built-in stage cues its own.
void AddStageDirector(FixtureSong& song, const std::string& events, float atSeconds = 1.0f);

/// Engine, files, preferences and level controller for one game-scene test.
class GameSceneTest : public testsupport::EngineTest {
protected:
    static constexpr const char* SONG_ID = "gc-fixture";

    void SetUp() override;
    void TearDown() override;

    /// Writes the chart, the stage and the audio of the song (replacing one written before).
    void WriteSong(const FixtureSong& song);
    /// Starts the song as a song list does: the level controller's StartGame, then the mode's scene.
    void StartSong(GameDifficulty difficulty = GameDifficulty::normal, GameMode mode = GameMode::FreePlay);
    /// Steps frames until the predicate holds; false when `maxFrames` pass first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    /// Steps until the controller plays (after the count and the load); false when it never does.
    bool RunUntilPlaying(int maxFrames = 600);
    /// The running controller, or null.
    GameController* Controller() const;
    /// The name of the active scene.
    std::string ActiveScene() const;
    /// The active box of the note starting at `seconds`, or null.
    BoxBase* BoxAt(float seconds) const;
    /// World y of the perfect line.
    float LineY() const;
    /// Screen point of a lane's receptor (of the player's set).
    engine::Vec2 LaneScreenPoint(int lane) const;
    /// A touch on a lane's receptor that begins in the next frame and lifts `holdFrames` later.
    void Tap(int lane, int holdFrames = 1);
    /// A touch on the middle of a UI object (a button of the HUD) that begins in the next frame
    /// and lifts in the one after; false, with nothing sent, when it has no place on screen.
    bool Click(engine::GameObject* ui);
    /// A key pressed in the next frame and released in the one after.
    void PressKey(engine::input::KeyCode key);
    /// Steps until the box of the note at `seconds`, after the next frame's scroll, lies within
    /// half a frame's travel of `offset` world units above the line (negative: below), then taps
    /// its lane so that the touch lands in that frame. False when the box never gets there.
    bool TapAtOffset(float seconds, float offset);
    /// Steps until the game-over screen is up, then answers it with Space, its key for Next (the
    /// screen waits for the player). False when it never shows.
    bool PassGameOverScreen(int maxFrames = 900);
    /// Steps until the box of the note at `seconds` will be on the line in the next frame.
    bool RunUntilOnLine(float seconds);

    std::filesystem::path base_;
};

} // namespace game::test
