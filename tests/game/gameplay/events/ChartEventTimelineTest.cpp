// The stage timeline's entries from their sources, the song step and beat, and what comes due.

#include "game/gameplay/events/ChartEventTimeline.h"

#include "game/gameplay/events/EventTextImporters.h"
#include "game/gameplay/events/LuaEventScriptImporter.h"
#include "game/gameplay/events/TempoClock.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// A step lasts 15 / bpm seconds and a beat is four steps. At 120 bpm that is 8 steps a second, so
// 6 s gives step 48 and beat 12; 5.99 s gives 47.92, which is cut down to 47.
TEST(TempoClockTest, StepsAndBeatsFollowTheTempoAndCountOnAfterTheLastChange) {
    const std::vector<BPMInfo> none;
    EXPECT_EQ(StepAtTime(none, 6.0f, 120), 48);
    EXPECT_EQ(BeatAtTime(none, 6.0f, 120), 12);
    EXPECT_EQ(StepAtTime(none, 5.99f, 120), 47);

    // 120 bpm up to 4 s (32 steps), then 60 bpm.
    const std::vector<BPMInfo> change{BPMInfo{0.0f, 4.0f, 120, 60}};
    // Before the change the count runs as if there were none: 2 s at 8 steps a second is 16.
    EXPECT_EQ(StepAtTime(change, 2.0f, 120), 16);
    // Two seconds after the change at 60 bpm: 32 + 8 steps, not 2 x 60 / 15 from the start.
    EXPECT_EQ(StepAtTime(change, 6.0f, 60), 40);
    EXPECT_EQ(BeatAtTime(change, 6.0f, 60), 10);
}

// Source times are in milliseconds and entries hold seconds, so 12000 becomes 12. Entries keep the
// order of the source, with the 12 s one ahead of those at 0.5 s, and a group with two events
// gives two entries.
TEST(ChartEventSourcesTest, AnEventsGroupGivesOneEntryPerEventAtItsTime) {
    std::vector<NoteEventData> out;
    ImportEventsJson(R"({"song":{"events":[[12000,[["Add Camera Zoom","0.015","0.03"]]],
                                          [500,[["Lyric","a",1,{"c":1}],["Play Animation","hey","rival"]]]]}})",
                     out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].tag, "Add Camera Zoom-0.015-0.03");
    EXPECT_FLOAT_EQ(out[0].startTime, 12.0f);
    EXPECT_EQ(out[0].id, -1);
    EXPECT_TRUE(out[0].mustHitSection);
    EXPECT_EQ(out[1].tag, "Lyric-a-1") << "a number's value is its text";
    // A nested object is kept as its JSON text. It goes into the third value only; the tag joins
    // just the name and the first two values.
    EXPECT_EQ(out[1].eventData3, R"({"c":1})");
    EXPECT_EQ(out[2].eventName, "Play Animation");
}

// The flag chooses the tag: the name alone, or the name joined with its two values. The empty
// section adds nothing, so three sections give two entries.
TEST(ChartEventSourcesTest, AnEventChartGivesAnEntryPerSectionNoteWithItsSideAndTag) {
    const char* chart = R"({"song":{"notes":[
        {"mustHitSection":false,"sectionNotes":[[1500,-1,"Add Camera Zoom","0.1","0.2"]]},
        {"mustHitSection":true,"sectionNotes":[]},
        {"mustHitSection":true,"sectionNotes":[[3000,2,"Lyric",5]]}]}})";
    std::vector<NoteEventData> plain, joined;
    ImportChartEvents(chart, false, plain);
    ImportChartEvents(chart, true, joined);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].tag, "Add Camera Zoom") << "the JSON text without its quotes";
    EXPECT_FALSE(plain[0].mustHitSection);
    EXPECT_FLOAT_EQ(plain[0].startTime, 1.5f);
    EXPECT_EQ(plain[1].id, 2);
    EXPECT_EQ(joined[0].tag, "Add Camera Zoom-0.1-0.2");
    // The second value is absent here, but its dash stays, so a joined tag always has both
    // separators.
    EXPECT_EQ(joined[1].tag, "Lyric-5-");
    std::vector<NoteEventData> broken;
    // Malformed text must leave the list empty and not throw out of the call.
    ImportChartEvents("{not json", false, broken);
    EXPECT_TRUE(broken.empty());
}

// Returns the entries even when the import fails, so the fault tests can check what was read
// before the error.
std::vector<NoteEventData> Script(const char* text, bool expectOk = true) {
    std::vector<NoteEventData> out;
    std::string error;
    EXPECT_EQ(LuaEventScriptImporter::Import(text, out, &error), expectOk) << error;
    return out;
}

TEST(LuaEventScriptTest, BlocksTimeTheirActionsByEveryStepOrBeatTheyName) {
    // One action under a condition with two steps becomes two entries that differ only in their
    // step. Entries timed by step carry -1 as their start time.
    const auto twice = Script("if curStep == 16 or curStep == 32 then\n  doThing()\nend\n");
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].curStep, 16);
    EXPECT_EQ(twice[1].curStep, 32);
    EXPECT_EQ(twice[0].tag, "doThing()");
    EXPECT_EQ(twice[0].startTime, -1.0f);

    EXPECT_TRUE(Script("if curStep == 8 then doThing() end").empty()) << "an action on the condition line";

    // A setTextString line gives two entries: a Lyric event made from its arguments, then the raw
    // line as its own tag. The second argument keeps the space that followed the comma, hence " la
    // la".
    const auto lyric = Script("if curStep == 8 then\n setTextString('sung', 'la la')\nend");
    ASSERT_EQ(lyric.size(), 2u);
    EXPECT_EQ(lyric[0].tag, "makeLuaText- la la");
    EXPECT_EQ(lyric[0].eventName, "Lyric");
    EXPECT_EQ(lyric[0].eventData1, "sung");
    EXPECT_EQ(lyric[0].eventData2, " la la");
    EXPECT_EQ(lyric[1].tag, "setTextString('sung', 'la la')");
}

// The script has no end lines, so the curBeat condition itself must close the step block. The @s
// and @b suffixes show which timing each entry took; without a proper close, shake() would carry a
// step.
TEST(LuaEventScriptTest, ATriggerLineYieldsItsEntryOnceAndABeatBlockEndsTheStepBlock) {
    const auto entries = Script("if curStep == 4 then\n"
                                " triggerEvent('Change Character','dad opponent','mom mom-car')\n"
                                "if curBeat == 2 then\n"
                                " triggerEvent('Lyric','hi','ff0000')\n"
                                " shake()\n");
    std::vector<std::string> tags;
    for (const auto& e : entries) tags.push_back(e.tag + (e.curStep >= 0 ? "@s" : "@b"));
    const std::vector<std::string> want{
        "Change Character-dad opponent-mom mom-car@s",
        "triggerEvent('Change Character','dad opponent','mom mom-car')@s",
        "makeLuaText-hi-ff0000@b",
        "triggerEvent('Lyric','hi','ff0000')@b",
        "shake()@b",
    };
    EXPECT_EQ(tags, want);
    // For Change Character the values keep only the part after the space, so "dad opponent"
    // becomes "opponent", while the tag keeps the full text.
    EXPECT_EQ(entries[0].eventData1, "opponent");
    EXPECT_EQ(entries[0].eventData2, "mom-car");
}

// The second condition compares with x, which is not a number. Reading stops there: a() from the
// earlier block stays and b() is never reached.
TEST(LuaEventScriptTest, AFaultStopsTheReadingAndKeepsWhatWasRead) {
    const auto entries = Script("if curStep == 4 then\n a()\nif curStep == x then\n b()\n", false);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].tag, "a()");
    EXPECT_TRUE(Script("if curBeat == 1\n a()\n", false).empty()) << "no then";
    // The missing argument is a fault before anything is stored, so not even the raw line becomes
    // an entry.
    EXPECT_TRUE(Script("if curStep == 1 then\n setTextString('only')\n", false).empty());
}

// Mixes entries timed by seconds, step and beat to show that each is tested against its own clock.
TEST(ChartEventTimelineTest, EntriesComeDueOnceInListOrderWhateverTheirTiming) {
    ChartEventTimeline timeline;
    timeline.entries = {
        NoteEventData(-1, "late", "", "", "", "", 3.0f, true),
        NoteEventData(-1, "step", "", "", "", "", -1.0f, true, 8, -1),
        NoteEventData(-1, "early", "", "", "", "", 1.0f, true),
        NoteEventData(-1, "beat", "", "", "", "", -1.0f, true, -1, 2),
    };
    timeline.Index();
    auto tags = [&](const std::vector<std::size_t>& due) {
        std::vector<std::string> out;
        for (std::size_t i : due) out.push_back(timeline.entries[i].tag);
        return out;
    };
    EXPECT_TRUE(timeline.TakeDue(0.5f, 0, 0).empty());
    // Limits are inclusive: time 3.0 and step 8 are due exactly now, while beat 2 is not due at
    // beat 1. The result follows the list, so "late" at 3 s comes before "early" at 1 s.
    EXPECT_EQ(tags(timeline.TakeDue(3.0f, 8, 1)), (std::vector<std::string>{"late", "step", "early"}));
    EXPECT_EQ(tags(timeline.TakeDue(9.0f, 99, 99)), (std::vector<std::string>{"beat"}));
    EXPECT_TRUE(timeline.TakeDue(1.0f, 0, 0).empty()) << "going back re-arms nothing";
}

} // namespace
} // namespace game::test
