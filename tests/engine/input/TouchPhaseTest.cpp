/*
 * Checks how raw touch events turn into the phases a frame shows. Tests push InputEvents, run one
 * frame and compare the snapshot that Input then offers. A finger shows at most one step of its
 * life per frame, so events that come too fast wait for later frames instead of being merged away.
 * The snapshot stays fixed until the next frame, whoever reads it and whatever is pushed
 * meanwhile.
 */
#include "InputTestSupport.h"

using namespace engine;
using namespace engine::input;
using inputtest::Phases;

namespace {
class TouchPhaseTest : public inputtest::InputTest {};

using E = InputEvent;
// One frame of a scenario. An empty event list lets time pass, and an empty string means that no
// touch is shown.
struct FrameRow {
    std::vector<InputEvent> before; // pushed before the frame runs
    const char* touches;            // what the frame shows
};
} // namespace

TEST_F(TouchPhaseTest, PhasesAdvanceOncePerFrameAndNothingIsLost) {
    struct Scenario {
        const char* name;
        std::vector<FrameRow> frames;
    };
    const Vec2 a{100, 200}, b{150, 260};
    // In the double tap, four events arrive before one frame and take four frames to show: Began,
    // Ended, Began, Ended. A move to the place the finger already has counts as Stationary. When
    // the focus is lost in the frame finger 1 lands, its Began is still shown first and its
    // Canceled follows a frame later.
    const Scenario scenarios[] = {
        {"hold, move, lift",
         {{{E::TouchDown(0, a)}, "0:Began"},
          {{}, "0:Stationary"},
          {{E::TouchMove(0, b)}, "0:Moved"},
          {{E::TouchMove(0, b)}, "0:Stationary"},
          {{E::TouchUp(0)}, "0:Ended"},
          {{}, ""}}},
        {"tap between two frames",
         {{{E::TouchDown(0, a), E::TouchUp(0, a)}, "0:Began"}, {{}, "0:Ended"}, {{}, ""}}},
        {"double tap between two frames",
         {{{E::TouchDown(0, a), E::TouchUp(0), E::TouchDown(0, b), E::TouchUp(0)}, "0:Began"},
          {{}, "0:Ended"},
          {{}, "0:Began"},
          {{}, "0:Ended"},
          {{}, ""}}},
        {"lift and touch again between frames",
         {{{E::TouchDown(0, a)}, "0:Began"},
          {{E::TouchUp(0), E::TouchDown(0, b)}, "0:Ended"},
          {{}, "0:Began"}}},
        {"down and move in one frame",
         {{{E::TouchDown(0, a), E::TouchMove(0, b)}, "0:Began"}, {{}, "0:Stationary"}}},
        {"two fingers keep their own phases",
         {{{E::TouchDown(3, a)}, "3:Began"},
          {{E::TouchDown(1, b), E::TouchMove(3, b)}, "3:Moved 1:Began"},
          {{E::TouchUp(3)}, "3:Ended 1:Stationary"},
          {{}, "1:Stationary"}}},
        {"cancel", {{{E::TouchDown(0, a)}, "0:Began"}, {{E::TouchCancel(0)}, "0:Canceled"}, {{}, ""}}},
        {"events of unknown fingers are ignored",
         {{{E::TouchUp(4), E::TouchMove(5, a), E::TouchCancel(6)}, ""}, {{E::TouchDown(4, a)}, "4:Began"}}},
        {"focus lost cancels every touch",
         {{{E::TouchDown(0, a)}, "0:Began"},
          {{E::TouchDown(1, b), E::CancelAll()}, "0:Canceled 1:Began"},
          {{}, "1:Canceled"},
          {{}, ""}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Some scenarios end with a finger still down, such as "lift and touch again"; without the
        // reset its touch would leak into the next row.
        system().state().Reset();
        int frame = 0;
        for (const FrameRow& row : s.frames) {
            for (const auto& e : row.before) Push(e);
            Frames(1);
            EXPECT_EQ(Phases(), row.touches) << "frame " << frame;
            ++frame;
        }
    }
}

TEST_F(TouchPhaseTest, PositionsAndDeltasFollowTheFinger) {
    Push(E::TouchDown(0, {10, 10}));
    Push(E::TouchMove(0, {20, 10}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(20, 10));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0)) << "a new touch has not moved yet";
    Push(E::TouchMove(0, {25, 12}));
    Push(E::TouchMove(0, {30, 15}));
    Frames(1);
    // From (20, 10) through (25, 12) to (30, 15): the delta spans the whole frame, not just the
    // last move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 5)) << "moves of one frame add up";
    Push(E::TouchUp(0, {31, 15}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(31, 15));
    EXPECT_EQ(Input::GetTouch(1).fingerId, -1) << "out of range reads as no touch";
    // An ended touch still counts in the frame that shows its end.
    EXPECT_EQ(Input::touchCount(), 1);
}

namespace {
// Records what every Update of a frame sees.
class Reader : public Component {
public:
    // Gets one entry per Update, so the entries line up with the frames since the component was
    // added.
    std::vector<std::string> seen;
    void Update() override { seen.push_back(Phases()); }
};
} // namespace

TEST_F(TouchPhaseTest, EveryReaderOfAFrameSeesTheSameSnapshot) {
    auto* first = GameObject::Create("first")->AddComponent<Reader>();
    Frames(1);
    auto* second = GameObject::Create("second")->AddComponent<Reader>();
    Push(E::TouchDown(0, {1, 1}));
    Frames(1);
    Push(E::TouchUp(0)); // arrives mid-run: waits for the next snapshot
    EXPECT_EQ(Phases(), "0:Began");
    Frames(1);
    EXPECT_EQ(first->seen, (std::vector<std::string>{"", "0:Began", "0:Ended"}));
    // One entry fewer, because this reader was added after the first frame had run.
    EXPECT_EQ(second->seen, (std::vector<std::string>{"0:Began", "0:Ended"}));
}
