/*
 * Checks the text form of scripted input and its playback. Parsing turns each good line into a
 * step, timed by frame or by seconds, and each bad line into an error that carries its line
 * number. Playing a script feeds its steps into the input system as frames run, so the playback
 * tests advance frame by frame and read the touches and lanes that result.
 */
#include "engine/input/ScriptedInput.h"

#include "InputTestSupport.h"

#include <filesystem>

using namespace engine;
using namespace engine::input;
using inputtest::Phases;

namespace {
class ScriptedInputTest : public inputtest::InputTest {};
} // namespace

TEST(ScriptedInputParseTest, GoodLinesBecomeEventsAndBadOnesAreReportedByLine) {
    auto script = ScriptedInput::Parse("# header comment\n"
                                       "t=1.250 down 0 540 1700\n"
                                       "\n"
                                       "  f=120   move 2 10.5 -3   # trailing comment\n"
                                       "f=121 up 2\n"
                                       "f=122 up 1 5 6\n"
                                       "t=2.0 key D down\n"
                                       "t=2 key left up\r\n"
                                       "f=130 cancel 1\n"
                                       // malformed from here on
                                       "down 0 1 2\n"
                                       "t=abc down 0 1 2\n"
                                       "t=-1 down 0 1 2\n"
                                       "f=1.5 up 0\n"
                                       "t=1 jump 0\n"
                                       "t=1 down 0 1\n"
                                       "t=1 down -1 1 2\n"
                                       "t=1 down 0 x 2\n"
                                       "t=1 up 0 1\n"
                                       "t=1 key Nope down\n"
                                       "t=1 key D sideways\n"
                                       "t=1 cancel 0 1 2\n"
                                       "t=1\n");
    ASSERT_EQ(script->steps().size(), 7u);
    const auto& s = script->steps();
    EXPECT_FALSE(s[0].when.atFrame);
    EXPECT_DOUBLE_EQ(s[0].when.seconds, 1.25);
    EXPECT_EQ(s[0].event.type, InputEvent::Type::TouchDown);
    EXPECT_EQ(s[0].event.position, Vec2(540, 1700));
    EXPECT_EQ(s[0].line, 2);
    EXPECT_TRUE(s[1].when.atFrame);
    EXPECT_EQ(s[1].when.frame, 120);
    EXPECT_EQ(s[1].event.finger, 2);
    EXPECT_EQ(s[1].event.position, Vec2(10.5f, -3));
    EXPECT_FALSE(s[2].event.hasPosition);
    EXPECT_TRUE(s[3].event.hasPosition);
    EXPECT_EQ(s[4].event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(s[4].event.key, KeyCode::D);
    EXPECT_EQ(s[5].event.type, InputEvent::Type::KeyUp);
    // This line ends in a carriage return, which must be dropped for its last word to read as
    // "up".
    EXPECT_EQ(s[5].event.key, KeyCode::LeftArrow);
    EXPECT_EQ(s[6].event.type, InputEvent::Type::TouchCancel);

    std::vector<int> badLines;
    for (const auto& e : script->errors()) badLines.push_back(e.line);
    EXPECT_EQ(badLines, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    ASSERT_FALSE(script->errors().empty());
    EXPECT_NE(script->errors()[4].message.find("unknown action 'jump'"), std::string::npos);
}

TEST_F(ScriptedInputTest, PlaybackIsFrameExactFromWhenItStarts) {
    Frames(10); // playback counts from Play, not from the start of the run
    auto script = ScriptedInput::Parse("f=3 down 0 100 100\n"
                                       "f=3 up 0\n"
                                       "t=0.1 move 1 5 5\n" // frame 6 at 60 frames a second
                                       "f=5 down 1 0 0\n"
                                       "t=0.1 key K down\n"
                                       "f=7 key K up\n");
    ASSERT_TRUE(script->errors().empty());
    script->Play();
    std::vector<std::string> seen;
    std::vector<std::string> lanes;
    // Finger 0 goes down and up on frame 3, so its end shows on frame 4. Finger 1 goes down on
    // frame 5 and moves on frame 6, though the move is written first: steps play by time, not by
    // their place in the text. K is lane 3, down on frame 6 and up on frame 7.
    for (int f = 1; f <= 8; ++f) {
        Frames(1);
        seen.push_back(Phases());
        lanes.push_back(Input::GetLaneDown(3) ? "down" : Input::GetLaneUp(3) ? "up" : "");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "0:Began", "0:Ended", "1:Began", "1:Moved",
                                              "1:Stationary", "1:Stationary"}));
    EXPECT_EQ(lanes, (std::vector<std::string>{"", "", "", "", "", "down", "up", ""}));
    EXPECT_TRUE(script->finished());

    // The first run left finger 1 down, so it is still listed, ahead of the finger 0 that frame 3
    // of the new run puts down.
    script->Play(); // again, from the start
    Frames(3);
    EXPECT_EQ(Phases(), "1:Stationary 0:Began");
}

TEST_F(ScriptedInputTest, TimelineFileLoadsAndStopDropsTheRest) {
    auto script = ScriptedInput::LoadFile(std::filesystem::path(OSTREBAY_FIXTURES_DIR) / "input" / "tap.txt");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->steps().size(), 3u);
    script->Play();
    Frames(2);
    EXPECT_EQ(Phases(), "0:Began");
    EXPECT_TRUE(script->isPlaying());
    script->Stop();
    // Ten more frames give the remaining steps time to arrive if Stop had not dropped them. The
    // finger already down is not lifted by Stop, so it stays stationary.
    Frames(10);
    EXPECT_EQ(Phases(), "0:Stationary") << "the up was never delivered";
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(ScriptedInput::LoadFile("/nonexistent/script.txt"), nullptr);

    ScriptedInput onStack; // not held by a shared_ptr: refused, not a crash
    onStack.Down(ScriptedInput::When::Frame(1), 0, {});
    onStack.Play();
}
