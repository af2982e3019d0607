/*
 * Checks how a practice excerpt is cut from a song, using small charts of timed notes for two
 * sides. A draw from 0 to 1 picks a point in the song, and the notes then shift the start and the
 * end.
 */
#include "game/songs/CharacterTestSimulatorMusicControllerV2.h"

#include <gtest/gtest.h>
#include <vector>

namespace game {
namespace {

struct Note {
    float time;
    bool player;
};

// Fills only boxes, in the order given, so the cases list their notes by time.
LevelData Chart(const std::vector<Note>& notes) {
    LevelData chart;
    for (const Note& n : notes) {
        BoxBaseData box;
        box.start_time = n.time;
        box.mustHitSection = n.player;
        chart.boxes.push_back(box);
    }
    return chart;
}

TEST(PracticeExcerpt, StartsAtTheNextOpponentNoteAndEndsOnTheNoteAfterTheWindow) {
    struct Case {
        const char* what;
        std::vector<Note> notes;
        float length, window, draw;
        float start, end;
    } cases[] = {
        {"no opponent note after the random point: it starts there",
         {{5, false}, {30, true}, {50, true}},
         100,
         20,
         0.25f,
         20,
         50},
        {"moved to the first opponent note after the point, player notes skipped",
         {{10, false}, {22, true}, {26, false}, {70, false}},
         100,
         20,
         0.25f,
         26,
         70},
        {"the end moves to the first note of any side after start + window",
         {{26, false}, {47, true}, {60, false}},
         100,
         20,
         0.25f,
         26,
         47},
        {"the end never passes the song's length", {{26, false}, {58, true}}, 50, 20, 0.5f, 26, 50},
        {"a song shorter than the window plays whole, from 0", {{1, false}, {3, true}}, 30, 45, 0.9f, 0, 30},
        {"a chart without notes still ends", {}, 60, 45, 1.0f, 15, 60},
    };
    for (const Case& c : cases) {
        const LevelData chart = Chart(c.notes);
        // The draw scales the room left by the window: 0.25 * (100 - 20) = 20. An opponent note at
        // 26 moves the start there, and the end goes to the first note after 26 + 20 = 46, capped
        // at the song's length.
        const PracticeExcerpt e =
            CharacterTestSimulatorMusicControllerV2::ChooseExcerpt(&chart, c.length, c.window, c.draw);
        EXPECT_FLOAT_EQ(e.start, c.start) << c.what;
        EXPECT_FLOAT_EQ(e.end, c.end) << c.what;
    }
}

} // namespace
} // namespace game
