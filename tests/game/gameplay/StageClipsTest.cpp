// A stage file's own start, end and lose clips in the real game scene: the intro clip plays before
// the countdown and its listener cues the stage at the clip's start and end; the HUD's skip control
// ends it as a finished one; a clip or a stream that does not open is passed over at once; the end
// and lose clips play before the result and the game-over screen.

#include "GameSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/online/LocalVideoPlayer.h"
#include "game/presentation/GameUI.h"
#include "game/songs/MapData.h"

#include <gtest/gtest.h>
#include <string>

namespace game::test {
namespace {

// ClipSong uses this path twice, for the file it writes and for the Director's Animator that loads
// it, so the two cannot drift apart.
constexpr const char* CUES_CONTROLLER = "effects/controllers/test-clip-cues";

// A clip object of the stage, with a listener that sets the cue animator's triggers.
std::string ClipChild(const std::string& name, const std::string& file, bool listened = true) {
    // Returns one JSON object without a trailing comma, so callers join several with commas. The
    // listener's targets are paths below the stage: "Cues/Roll" is the child Roll of the object
    // Cues. Without `listened` the clip plays but cues nothing.
    return R"({"name":")" + name +
           R"(","components":[{"type":"SpriteRenderer","sortingOrder":200},{"type":"LocalVideoPlayer","clip":")" +
           file + R"("})" +
           (listened
                ? R"(,{"type":"VideoPlayerListener","OnVideoStart":["Cues/Roll"],"OnVideoStop":["Cues/Still"]})"
                : "") +
           "]}";
}

// Both arguments are pasted into the JSON as they are. `intro` is the inside of an array, so its
// names carry their own quotes and an empty string gives an empty list; `extraChildren` follows
// the last child and has to begin with a comma.
FixtureSong ClipSong(const std::string& intro, const std::string& extraChildren = "") {
    FixtureSong song;
    // Six notes from 2000 to 4000, which leaves a lead-in before the first and a second of song
    // after the last.
    for (int i = 0; i < 6; ++i) song.notes.push_back({2000 + 400 * i, i % 4});
    song.seconds = 5.0;
    song.stageFields = R"("listStartAnimation":[)" + intro +
                       R"(],"listEndAnimation":["EndClip"],"listLoseAnimation":["LoseClip"])";
    // A cue travels in three steps: the listener addresses Roll or Still under Cues, the
    // AnimationTrigger there sets the trigger of the same name on Director, and Director's
    // controller changes state. The state name is what the tests read.
    song.stageChildren =
        ClipChild("IntroClip", "video/stage-open.avi") + "," +
        ClipChild("EndClip", "video/stage-close.avi", false) + "," +
        ClipChild("LoseClip", "video/stage-close.avi", false) +
        R"(,{"name":"Cues","children":[)"
        R"({"name":"Roll","components":[{"type":"AnimationTrigger","animators":["Director"],"triggerName":"Roll"}]},)"
        R"({"name":"Still","components":[{"type":"AnimationTrigger","animators":["Director"],"triggerName":"Still"}]}]},)"
        R"({"name":"Director","components":[{"type":"Animator","controller":")" +
        std::string(CUES_CONTROLLER) + R"("}]})" + extraChildren;
    // Both transitions start from any state and all three clips loop, so the state reached by a
    // cue holds until the next cue, however many frames pass in between.
    song.files.emplace_back(
        CUES_CONTROLLER,
        R"({"parameters":[{"name":"Roll","type":"trigger"},{"name":"Still","type":"trigger"}],)"
        R"("clips":[{"name":"idle","length":1,"loop":true},{"name":"rolling","length":1,"loop":true},)"
        R"({"name":"still","length":1,"loop":true}],)"
        R"("states":[{"name":"idle","clip":"idle"},{"name":"rolling","clip":"rolling"},{"name":"still","clip":"still"}],)"
        R"("transitions":[{"anyState":true,"to":"rolling","conditions":[{"parameter":"Roll","mode":"if"}]},)"
        R"({"anyState":true,"to":"still","conditions":[{"parameter":"Still","mode":"if"}]}]})");
    return song;
}

class StageClipsTest : public GameSceneTest {
protected:
    // The helpers look everything up afresh and give null, or an empty state name, while the
    // scene, the stage or the child is not there. That lets them be polled from the moment the
    // song is started.
    static MapData* Stage() {
        GameController* gc = GameController::THIS.Get();
        return gc ? gc->mapData.Get() : nullptr;
    }
    static engine::GameObject* StageChild(const char* name) {
        MapData* stage = Stage();
        engine::Transform* t = stage ? stage->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static LocalVideoPlayer* Clip(const char* name) {
        engine::GameObject* go = StageChild(name);
        return go ? go->GetComponent<LocalVideoPlayer>() : nullptr;
    }
    static std::string CueState() {
        engine::GameObject* director = StageChild("Director");
        auto* animator = director ? director->GetComponent<engine::anim::Animator>() : nullptr;
        return animator ? animator->GetCurrentStateName() : std::string();
    }
    // Playing alone is not enough: the clip's object must also be active along with its parents,
    // or nothing would be on screen.
    bool RunUntilClipPlays(const char* name, int maxFrames = 600) {
        return RunUntil(
            [name] {
                LocalVideoPlayer* clip = Clip(name);
                return clip && clip->isPlaying() && clip->gameObject()->activeInHierarchy();
            },
            maxFrames);
    }
};

TEST_F(StageClipsTest, AStoryRunPlaysTheStagesIntroClipBeforeTheCountdownAndCuesTheStage) {
    WriteSong(ClipSong(R"("IntroClip")"));
    StartSong(GameDifficulty::normal, GameMode::StoryMode);
    ASSERT_TRUE(RunUntilClipPlays("IntroClip")) << "the stage file's intro clip plays";
    GameController* gc = Controller();
    const double startedAt = engine::Time::time();
    // A Ref turns false once its object is destroyed, which is how the end of the clip is seen
    // below. A plain pointer would be left dangling.
    engine::Ref<LocalVideoPlayer> clip(Clip("IntroClip"));
    EXPECT_FALSE(gc->isAnimationDone);
    EXPECT_NEAR(clip->length(), 1.0, 0.05);
    // Gives the cue time to pass from the listener through the trigger to the animator's state.
    Frames(2);
    EXPECT_EQ(CueState(), "rolling") << "the listener told the stage the clip started";
    ASSERT_TRUE(RunUntil([gc] { return gc->isAnimationDone; }, 600));
    // The plain clip is waited for its length and one second more.
    EXPECT_NEAR(engine::Time::time() - startedAt, 2.0, 0.1);
    EXPECT_EQ(CueState(), "still") << "the listener told the stage the clip ended";
    // The clip's object is gone one frame after the intro is reported done, not necessarily in the
    // same frame.
    Frames(1);
    EXPECT_FALSE(clip) << "a played intro is let go";
    ASSERT_TRUE(RunUntilPlaying());
}

TEST_F(StageClipsTest, TheSkipControlEndsTheIntroClipAsAFinishedSequence) {
    WriteSong(ClipSong(R"("IntroClip")"));
    StartSong(GameDifficulty::normal, GameMode::StoryMode);
    ASSERT_TRUE(RunUntilClipPlays("IntroClip"));
    GameController* gc = Controller();
    GameUI* hud = gc->gameUI.Get();
    ASSERT_TRUE(hud && hud->gButtonSkip && hud->gButtonSkip->activeInHierarchy());
    Frames(6);
    ASSERT_TRUE(Click(hud->gButtonSkip.Get()));
    engine::Ref<LocalVideoPlayer> clip(Clip("IntroClip"));
    // Left alone, the clip would hold the intro for about 2 s. Being done within three frames can
    // therefore only come from the skip.
    Frames(3);
    EXPECT_FALSE(clip) << "the skipped clip is gone with the finished intro";
    EXPECT_TRUE(gc->isAnimationDone) << "the intro's own completion step ran";
    ASSERT_TRUE(RunUntilPlaying(300));
}

TEST_F(StageClipsTest, AClipOrAStreamThatDoesNotOpenIsPassedOver) {
    const std::string broken = "," + ClipChild("MissingClip", "video/no-such-clip.avi", false) +
                               R"(,{"name":"MissingStream","components":[{"type":"SpriteRenderer"},)"
                               R"({"type":"StageVideoPlayer","url":"video/no-such-stream.avi"}]})";
    // The broken entries stand before the good one, so that any wait on them would show as a late
    // start of IntroClip.
    WriteSong(ClipSong(R"("MissingClip","MissingStream","IntroClip")", broken));
    StartSong(GameDifficulty::normal, GameMode::StoryMode);
    // The clock starts when the stage exists and its intro is not yet done. Stage() is tested
    // first because it is null as long as there is no GameController to ask.
    ASSERT_TRUE(RunUntil([] { return Stage() && !GameController::THIS->isAnimationDone; }, 600));
    const double sequenceAt = engine::Time::time();
    ASSERT_TRUE(RunUntilClipPlays("IntroClip", 120)) << "the good clip still plays";
    // The limit is well below the extra second that a played clip is waited for, so even one such
    // wait would break it.
    EXPECT_LT(engine::Time::time() - sequenceAt, 0.2) << "nothing waited on the broken ones";
    // Entries that are passed over are switched off but stay in the stage, so they can still be
    // found by name here, unlike a played intro.
    EXPECT_FALSE(StageChild("MissingClip")->activeSelf());
    EXPECT_FALSE(StageChild("MissingStream")->activeSelf());
    ASSERT_TRUE(RunUntilPlaying());
}

TEST_F(StageClipsTest, TheEndAndLoseClipsPlayBeforeTheResultAndTheGameOverScreen) {
    for (const bool lose : {false, true}) {
        SCOPED_TRACE(lose ? "lose" : "end");
        FixtureSong song = ClipSong("");
        if (lose) song.stageMaxHealth = 2; // starts at 1: the first miss empties it
        WriteSong(song);
        // With auto play the notes are hit and the song reaches its end; without it nobody plays
        // and the low health runs out.
        GameConfig::IS_AUTO_PLAY = !lose;
        StartSong(GameDifficulty::normal, GameMode::StoryMode);
        const char* name = lose ? "LoseClip" : "EndClip";
        ASSERT_TRUE(RunUntilClipPlays(name, 1200));
        EXPECT_EQ(ActiveScene(), "Game");
        // These clips are switched off when they finish, not destroyed as the intro is, so the
        // lookup still finds the object and may be dereferenced.
        ASSERT_TRUE(RunUntil([name] { return !Clip(name)->gameObject()->activeSelf(); }, 300));
        if (lose)
            EXPECT_TRUE(PassGameOverScreen());
        else
            EXPECT_TRUE(RunUntil([this] { return ActiveScene() != "Game"; }, 900));
    }
}

} // namespace
} // namespace game::test
