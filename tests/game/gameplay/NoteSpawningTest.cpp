// Note spawning in the real "Game" scene, as a table: chords, notes that share a lane and a time,
// the gap between two player notes, and box pools that hold fewer boxes than a chord needs or hand
// a lane's last box to another note.

#include "GameSceneFixture.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/DataTransaction.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::test {
namespace {

class NoteSpawningTest : public GameSceneTest {};

TEST_F(NoteSpawningTest, EveryNoteTheRulesKeepIsSpawnedAndHit) {
    struct Case {
        const char* name;
        std::vector<FixtureNote> notes;
        // The pool starts empty, so every box is made when it is needed and then reused.
        bool emptyPool;
        float minTimeBetweenTwoNote;
        int hit;
    } const cases[] = {
        {"a chord of four", {{2000, 0}, {2000, 1}, {2000, 2}, {2000, 3}}, false, 0.0f, 4},
        {"a chord of four from a pool smaller than the chord",
         {{2000, 0}, {2000, 1}, {2000, 2}, {2000, 3}},
         true,
         0.0f,
         4},
        {"two notes at one time in one lane", {{2000, 0}, {2000, 0}, {2500, 1}}, false, 0.0f, 2},
        // The box of 1.0 s has gone back to the pool; it comes out again for the chord's lane 1.
        {"a chord whose lane's last box now serves the chord's other note",
         {{1000, 0}, {3000, 1}, {3000, 0}},
         true,
         0.0f,
         3},
        {"a chord with a gap of 0.1 s between player notes",
         {{2000, 0}, {2000, 1}, {2500, 2}},
         false,
         0.1f,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureSong song;
        song.notes = c.notes;
        song.seconds = 5.0;
        WriteSong(song);
        GameConfig::IS_AUTO_PLAY = true;
        // Hard, where the player's setting to thin rows of three or more notes does not apply.
        StartSong(GameDifficulty::hard);
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        ASSERT_EQ(gc->nextNoteIndex, 0) << "nothing spawned yet";
        if (c.emptyPool) gc->boxSquarePool->DestroyAll();
        gc->minTimeBetweenTwoNote = c.minTimeBetweenTwoNote;
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900)) << ActiveScene();
        DataTransaction* result = DataTransaction::Instance();
        EXPECT_EQ(result->perfectCount, c.hit);
        EXPECT_EQ(result->missCount, 0);
    }
}

} // namespace
} // namespace game::test
