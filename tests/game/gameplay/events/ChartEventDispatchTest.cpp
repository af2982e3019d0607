// The dispatcher: which item answers a request, what a match returns, and delayed callbacks.

#include "engine/core/GameObject.h"
#include "game/gameplay/events/EventHandler.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Qiv::NoteEventItem;

// Passes -1 as the start time because 0 would be stored as a real time. The callback keeps the raw
// counter pointer, so the counter must outlive every dispatch, including delayed ones.
NoteEventItem Item(ChartEventType kind, int id, std::string tag, bool side, int* counter) {
    NoteEventItem item = NoteEventItem::Make(id, std::move(tag), "", "", "", "", side, -1.0f, kind, 0, 0);
    item.onTrigger.push_back([counter] { ++*counter; });
    return item;
}

ChartEventPayload Payload(int id, const char* tag, bool side) {
    return {id, tag, side};
}

class ChartEventDispatchTest : public testsupport::EngineTest {
protected:
    // Each call creates a new object with its own dispatcher, so a test calls this once and keeps
    // the pointer.
    Qiv::EventHandler* Dispatcher() {
        return engine::GameObject::Create("events")->AddComponent<Qiv::EventHandler>();
    }
};

// The first two items are identical, so only their place in the list decides which one answers.
// The third uses the all-notes id and an empty tag, and serves as the fallback for the cases
// below.
TEST_F(ChartEventDispatchTest, TheFirstMatchingItemAnswersByValueTagAndSide) {
    Qiv::EventHandler* d = Dispatcher();
    int first = 0, second = 0, anyNote = 0;
    d->AppendNoteEventListener(
        {Item(ChartEventType::TOUCHED_NOTE, 2, "bomb", true, &first),
         Item(ChartEventType::TOUCHED_NOTE, 2, "bomb", true, &second),
         Item(ChartEventType::TOUCHED_NOTE, Qiv::EventHandler::ID_FOR_ALL_NOTE, "", true, &anyNote)});
    EXPECT_TRUE(d->HandleEvent(nullptr, ChartEventType::TOUCHED_NOTE, Payload(2, "bomb", true)));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "only the first match fires";

    // Each case changes one thing about the request: value, side, tag or kind. Tags compare with
    // case, so "Bomb" finds neither the "bomb" items nor the untagged fallback.
    struct Case {
        const char* name;
        ChartEventType kind;
        ChartEventPayload payload;
        bool handled;
    } const cases[] = {
        {"-2 with an empty tag takes an untagged note of any value", ChartEventType::TOUCHED_NOTE,
         Payload(7, "", true), true},
        {"-2 answers a note whose value no item names", ChartEventType::TOUCHED_NOTE, Payload(1, "", true),
         true},
        {"the other side is not answered", ChartEventType::TOUCHED_NOTE, Payload(7, "", false), false},
        {"another tag is not answered", ChartEventType::TOUCHED_NOTE, Payload(2, "Bomb", true), false},
        {"another kind is not answered", ChartEventType::MISS_NOTE, Payload(2, "bomb", true), false},
        {"a kind outside the four matches nothing", static_cast<ChartEventType>(9), Payload(2, "bomb", true),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d->HandleEvent(nullptr, c.kind, c.payload), c.handled);
    }
    // Only the payloads with values 7 and 1 on the matching side reach the fallback. The earlier
    // bomb request was answered by the first item and never got this far.
    EXPECT_EQ(anyNote, 2);
}

// For a generated note the result tells whether the note is cancelled, not whether an item
// matched. Value 0 matches and runs its callback yet returns false; value 1 returns true because
// its item sets ignoreGenerateNote.
TEST_F(ChartEventDispatchTest, AGeneratedNoteIsCancelledOnlyWhenTheItemSaysSo) {
    Qiv::EventHandler* d = Dispatcher();
    int keep = 0, cancel = 0;
    NoteEventItem cancelling = Item(ChartEventType::GENERATE_NOTE, 1, "x", true, &cancel);
    // Set before the append, since the braced list below copies the item and a later change to
    // this local would not reach the dispatcher.
    cancelling.ignoreGenerateNote = true;
    d->AppendNoteEventListener({Item(ChartEventType::GENERATE_NOTE, 0, "x", true, &keep), cancelling});
    EXPECT_FALSE(d->HandleEvent(nullptr, ChartEventType::GENERATE_NOTE, Payload(0, "x", true)));
    EXPECT_TRUE(d->HandleEvent(nullptr, ChartEventType::GENERATE_NOTE, Payload(1, "x", true)));
    EXPECT_EQ(keep, 1) << "its callbacks ran all the same";
    EXPECT_EQ(cancel, 1);
}

// The result and the callbacks are separate: the request is reported as handled in the same call,
// while the counter stays at 0 until the delay has passed.
TEST_F(ChartEventDispatchTest, ADelayedTouchIsTakenOverAtOnceAndItsCallbacksRunLater) {
    Qiv::EventHandler* d = Dispatcher();
    int runs = 0;
    NoteEventItem item = Item(ChartEventType::TOUCHED_NOTE, 0, "", true, &runs);
    item.delayTime = 0.5f;
    d->AppendNoteEventListener({item});
    EXPECT_TRUE(d->HandleEvent(nullptr, ChartEventType::TOUCHED_NOTE, Payload(0, "", true)));
    EXPECT_EQ(runs, 0);
    Frames(20); // a third of a second
    EXPECT_EQ(runs, 0);
    // 40 frames at 60 a second make about 0.67 s, past the 0.5 s delay. The count of 1 also shows
    // that the callback does not repeat on later frames.
    Frames(20);
    EXPECT_EQ(runs, 1);
}

// The action is looked up from the event name with exact case, and both the spaced and the
// underscored spelling are accepted. An unknown or empty name gives None rather than failing.
TEST_F(ChartEventDispatchTest, ItemsFromValuesTakeTheirActionFromTheNameAndStoreOnlyRealTimings) {
    struct Case {
        const char* name;
        ChartTriggerType type;
    } const names[] = {
        {"Change Scroll Speed", ChartTriggerType::Change_Scroll_Speed},
        {"change scroll speed", ChartTriggerType::None},
        {"Add Camera Zoom", ChartTriggerType::Add_Camera_Zoom},
        {"Set_Cam_Zoom", ChartTriggerType::Set_Cam_Zoom},
        {"", ChartTriggerType::None},
    };
    for (const Case& c : names)
        EXPECT_EQ(NoteEventItem::Make(-1, "t", c.name, "", "", "", true, 0,
                                      ChartEventType::DATA_MUSIC_TRIGGER, 0, 0)
                      .triggerType,
                  c.type)
            << c.name;
    // Time, step and beat are all passed as 0 here, but only the time is kept. An entry meant for
    // the very start of a song therefore has to be given by time.
    const NoteEventItem atZero = NoteEventItem::Make(-1, "t", "Lyric", "a", "b", "c", true, 0.0f,
                                                     ChartEventType::DATA_MUSIC_TRIGGER, 0, 0);
    EXPECT_EQ(atZero.startTimes, std::vector<float>{0.0f}) << "time 0 is a time";
    EXPECT_TRUE(atZero.curSteps.empty()) << "step 0 is never stored";
    EXPECT_TRUE(atZero.curBeats.empty());
    EXPECT_EQ(atZero.name, "t");
    EXPECT_EQ(atZero.mappingEventData3, "c");
}

} // namespace
} // namespace game::test
