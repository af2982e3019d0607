/*
 * Checks how key events turn into per-frame key state, then into lanes, and from held lanes into
 * touches. Each test pushes events first and then runs frames, because the polled state is read
 * after a frame has taken the events in. Lane state is compared as a three-letter string, so a
 * flag that should be off is checked along with those that should be on.
 */
#include "InputTestSupport.h"

using namespace engine;
using namespace engine::input;
using inputtest::Phases;

namespace {
class KeysAndLanesTest : public inputtest::InputTest {
protected:
    void Key(KeyCode k, bool down) { Push(InputEvent::Key(k, down)); }
    /// "held/down/up" of a lane this frame, e.g. "HD-".
    static std::string Lane(int lane) {
        return std::string(Input::GetLane(lane) ? "H" : "-") + (Input::GetLaneDown(lane) ? "D" : "-") +
               (Input::GetLaneUp(lane) ? "U" : "-");
    }
};
} // namespace

TEST_F(KeysAndLanesTest, QuickPressShowsDownThenUpOnTheNextFrame) {
    Key(KeyCode::Space, true);
    Key(KeyCode::Space, false);
    // Three changes are queued before one frame runs, and they are shown one per frame: down on
    // frame 1, up on frame 2, down again on frame 3, and plain held on frame 4.
    Key(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(KeysAndLanesTest, DefaultLaneKeysAndSharedLanes) {
    const KeyCode letters[] = {KeyCode::D, KeyCode::F, KeyCode::J, KeyCode::K};
    const KeyCode arrows[] = {KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::RightArrow};
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        SCOPED_TRACE(lane);
        for (KeyCode k : {letters[lane], arrows[lane]}) {
            Key(k, true);
            Frames(1);
            EXPECT_EQ(Lane(lane), "HD-");
            for (int other = 0; other < LANE_COUNT; ++other) {
                if (other != lane) {
                    EXPECT_EQ(Lane(other), "---");
                }
            }
            // Let go before the loop takes the arrow of the same lane; with the letter still held,
            // the arrow's press would read "H--" instead of "HD-".
            Key(k, false);
            Frames(1);
            EXPECT_EQ(Lane(lane), "--U");
        }
    }
    // Two keys of one lane: the lane is held until both are released.
    Key(KeyCode::D, true);
    Frames(1);
    Key(KeyCode::LeftArrow, true);
    Frames(1);
    EXPECT_EQ(Lane(0), "H--");
    Key(KeyCode::D, false);
    Frames(1);
    EXPECT_EQ(Lane(0), "H--");
    Key(KeyCode::LeftArrow, false);
    Frames(1);
    EXPECT_EQ(Lane(0), "--U");
}

TEST_F(KeysAndLanesTest, LaneKeysCanBeChanged) {
    EXPECT_TRUE(Input::SetLaneKey(KeyCode::A, 0));
    EXPECT_TRUE(Input::SetLaneKey(KeyCode::D, -1));
    EXPECT_FALSE(Input::SetLaneKey(KeyCode::S, 4));
    EXPECT_FALSE(Input::SetLaneKey(KeyCode::None, 1));
    Key(KeyCode::A, true);
    Key(KeyCode::D, true);
    Key(KeyCode::S, true);
    Frames(1);
    EXPECT_EQ(Lane(0), "HD-");
    Key(KeyCode::A, false);
    Frames(1);
    EXPECT_EQ(Lane(0), "--U") << "D is no lane key any more";
    // D is still physically down here, so it is released for a frame before the next press; that
    // gives the lane a fresh down edge to report.
    Input::ResetLaneKeys();
    Key(KeyCode::D, false);
    Frames(1);
    Key(KeyCode::D, true);
    Frames(1);
    EXPECT_EQ(Lane(0), "HD-");
}

TEST_F(KeysAndLanesTest, HeldLanesTouchAtTheirScreenPointsWhenAsked) {
    Key(KeyCode::J, true);
    Frames(1);
    EXPECT_EQ(Phases(), "") << "no lane touches until the game sets their points";
    Key(KeyCode::J, false);
    Frames(1);

    // Points are given in lane order. J is lane 2, so its touch appears at the third point, (675,
    // 300), with finger id 102; the left arrow, lane 0, gives id 100 further down.
    Input::SetLaneTouchPositions({Vec2{135, 300}, Vec2{405, 300}, Vec2{675, 300}, Vec2{945, 300}});
    Key(KeyCode::J, true);
    Key(KeyCode::J, false);
    Frames(1);
    EXPECT_EQ(Phases(), "102:Began");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(675, 300));
    Frames(1);
    EXPECT_EQ(Phases(), "102:Ended");

    // The first of these two frames reports the touch as began, so the second is needed to see it
    // stationary.
    Key(KeyCode::LeftArrow, true);
    Frames(2);
    EXPECT_EQ(Phases(), "100:Stationary");
    Input::ClearLaneTouchPositions();
    Frames(1);
    EXPECT_EQ(Phases(), "100:Canceled");
    Frames(1);
    EXPECT_EQ(Phases(), "");
    EXPECT_TRUE(Input::GetLane(0)) << "the lane itself stays held";
}
