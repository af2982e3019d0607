/*
 * Tests NoteMappingData through hand-built rules and note prefabs. One test asks the lookup
 * directly, another sends rules through a LevelData chart and reads the rewritten boxes, and the
 * last looks up prefabs by value, tag, side and note length. The rule lists work on the same
 * matching values throughout: an id of -2 stands for any note value, and a note type of 0 for both
 * sides.
 */
#include "game/songs/NoteMappingData.h"

#include "ChartTestSupport.h"
#include "game/songs/LevelData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The first three values say which notes match, the last three what they become. The tests rely on
// the order, since calls pass them by position.
std::shared_ptr<NoteMappingItem> Rule(int id, std::string tag, int noteType, int mappingId,
                                      std::string mappingTag, int mappingNoteType) {
    auto r = std::make_shared<NoteMappingItem>();
    r->id = id;
    r->tag = std::move(tag);
    r->noteType = noteType;
    r->mappingId = mappingId;
    r->mappingTag = std::move(mappingTag);
    r->mappingNoteType = mappingNoteType;
    return r;
}

TEST(NoteMappingData, MatchingRulesAndRuntimePrecedence) {
    NoteMappingData data;
    // The second rule has note type 2, so it applies to value 1 on the player's side and leaves
    // the opponent's alone. Tags match by exact case: "t" finds nothing.
    data.list = {Rule(-2, "T", 0, 5, "A", 0), Rule(1, "", 2, -2, "B", 1)};
    struct Case {
        int id;
        std::string tag;
        bool player;
        const char* expectTag; // null: no rule
    } cases[] = {
        {3, "T", true, "A"}, {7, "T", false, "A"}, // any value, both sides
        {1, "", true, "B"},  {1, "", false, nullptr}, {2, "", true, nullptr}, {3, "t", true, nullptr},
    };
    for (const auto& c : cases) {
        auto rule = data.FindMappingItem(c.id, c.tag, c.player);
        // A missing rule becomes the text "none", so a failed lookup is reported instead of
        // dereferencing null.
        EXPECT_EQ(rule ? rule->mappingTag.c_str() : "none", std::string(c.expectTag ? c.expectTag : "none"))
            << c.id << c.tag << c.player;
    }
    // Both lists now hold a rule matching (3, "T"); getting "R" shows that the runtime list wins.
    data.listRuntime = {Rule(-2, "T", 0, 0, "R", 0)};
    EXPECT_EQ(data.FindMappingItem(3, "T", true)->mappingTag, "R");
}

TEST(NoteMappingData, ApplyingRewritesTheNoteAndTheChartLoaderUsesIt) {
    auto data = std::make_shared<NoteMappingData>();
    data->list = {Rule(-2, "retag", 0, -2, "new", 0), Rule(2, "", 0, 6, "", 2), Rule(3, "", 0, 0, "", -1)};
    // The fourth box, with value 5 and an empty tag, matches none of the three rules, so its
    // change of side comes from this flag.
    data->isConvertHeroToOpId4_7 = true;
    LevelData chart;
    chart.noteMapping = NoteMappingData::ToChartMapping(data);
    chart.bpm = 120;
    chart.boxesOriginal = {test::Box(1, 1, 0, "retag", true), test::Box(2, 2, 0, "", false),
                           test::Box(3, 3, 0, "", true), test::Box(4, 5, 0, "", true)};
    chart.BuildPlayList();
    chart.ProcessData();
    // A mapping type of -1 marks a note as skipped but leaves it in the list, hence still four
    // boxes.
    ASSERT_EQ(chart.boxes.size(), 4u);
    EXPECT_EQ(chart.boxes[0].note_id, 1); // -2 keeps the value
    EXPECT_EQ(chart.boxes[0].note_tag, "new");
    EXPECT_TRUE(chart.boxes[0].isMapped);
    EXPECT_EQ(chart.boxes[0].mappingItem, data->list[0]);
    EXPECT_EQ(chart.boxes[1].note_id, 6);
    EXPECT_TRUE(chart.boxes[1].mustHitSection);
    EXPECT_TRUE(chart.boxes[2].isSkip);
    EXPECT_FALSE(chart.boxes[3].mustHitSection); // value 5 moved to the opponent
    // A second pass must give equal boxes. If it started from the rewritten notes, the first would
    // already carry "new" and no longer match the "retag" rule.
    auto first = chart.boxes;
    chart.ProcessData();
    EXPECT_EQ(chart.boxes, first);
}

TEST(NoteMappingData, NoteTemplatesByEntry) {
    NoteMappingData data;
    NoteMappingPrefab shortOnly;
    shortOnly.tag = "bomb";
    shortOnly.prefab.path = "notes/bomb";
    shortOnly.prefabLong.path = "notes/bomb-long";
    shortOnly.isShortNoteOnly = true;
    NoteMappingPrefab both = shortOnly;
    both.tag = "gem";
    both.isShortNoteOnly = false;
    both.noteType = 1;
    data.listNotePrefab = {shortOnly, both};
    // The last argument asks for the long template, yet an entry for short notes only still
    // answers with its short path.
    EXPECT_EQ(data.GetNotePrefab(0, "bomb", true, true)->path, "notes/bomb");
    EXPECT_EQ(data.GetNotePrefab(0, "gem", false, true)->path, "notes/bomb-long");
    // Note type 1 limits "gem" to the opponent, so the player's side gets null.
    EXPECT_EQ(data.GetNotePrefab(0, "gem", true, true), nullptr);
    EXPECT_EQ(data.FindNotePrefab(0, "none", true), nullptr);
}

} // namespace
} // namespace game
