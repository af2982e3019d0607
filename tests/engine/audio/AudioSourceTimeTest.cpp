/*
 * Checks that a source's position is an exact count of clip frames, whatever the block sizes,
 * pitch, seeks, pauses and loops. Where the test pumps or renders by itself, positions are
 * compared for equality after each step. With a callback clock set, the time between two renders
 * is interpolated from that clock, and the tests then demand that it never runs backwards or too
 * far ahead. One test does this with a fake clock and fixed random seeds, the last one with a real
 * render thread that races with the reads.
 */
#include "AudioTestFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace engine::audio {
namespace {

// Frames at 48000 Hz.
constexpr int TEN_SECONDS = 480000;

struct TimeCase {
    const char* name;
    float pitch;
    std::int64_t startFrame;
    std::int64_t pumped;
    // Whole frames, with any fraction cut off: 1001 frames at pitch 0.5 are 500.5, which reads as
    // 500. The seconds below keep the half frame.
    std::int64_t expectedFrames;
    double expectedSeconds;
};

TEST(AudioSourceTimeTest, TimeIsTheExactCountOfFramesPlayed) {
    const TimeCase cases[] = {
        {"play", 1.0f, 0, 4923, 4923, 4923 / 48000.0},
        {"seeked before play", 1.0f, 10000, 4800, 14800, 14800 / 48000.0},
        {"pitch 2", 2.0f, 0, 1000, 2000, 2000 / 48000.0},
        {"pitch 2 after seek", 2.0f, 333, 48000, 96333, 96333 / 48000.0},
        {"pitch 0.5", 0.5f, 0, 1001, 500, 500.5 / 48000.0},
    };
    const AudioClipPtr clip = test::ConstantClip(TEN_SECONDS, 0.1f);
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioEngine engine;
        AudioSource source(engine);
        source.SetClip(clip);
        source.SetPitch(c.pitch);
        source.SetTimeSamples(c.startFrame);
        EXPECT_EQ(source.TimeSamples(), c.startFrame);
        source.Play();
        // Odd block sizes: the position must not depend on how the frames were cut.
        std::int64_t left = c.pumped;
        // Sizes run 1, 7, 49, 343, 375 and so on. As 1013 is prime, the remainder never becomes 0,
        // so each round makes progress; the minimum cuts the last block to what is left.
        for (int block = 1; left > 0; block = block * 7 % 1013) {
            const std::int64_t n = std::min<std::int64_t>(left, block);
            engine.PumpFrames(n);
            left -= n;
        }
        EXPECT_EQ(source.TimeSamples(), c.expectedFrames);
        EXPECT_EQ(source.Time(), c.expectedSeconds);
        EXPECT_TRUE(source.IsPlaying());
    }
}

TEST(AudioSourceTimeTest, SeekWhilePlayingTakesEffectAtOnce) {
    AudioEngine engine;
    AudioSource source(engine);
    source.SetClip(test::ConstantClip(TEN_SECONDS, 0.1f));
    source.Play();
    engine.PumpFrames(1000);
    source.SetTime(0.5);
    // Read with no render in between, so the new position must show before the renderer has had a
    // chance to take up the seek.
    EXPECT_EQ(source.TimeSamples(), 24000);
    EXPECT_EQ(source.Time(), 0.5);
    engine.PumpFrames(100);
    EXPECT_EQ(source.TimeSamples(), 24100);
    source.SetTime(99.0); // beyond the clip: clamped to its end
    // A seek to the very end leaves the source playing. The next rendered frame finds nothing
    // left, stops it and rewinds it to 0.
    EXPECT_EQ(source.TimeSamples(), TEN_SECONDS);
    engine.PumpFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST(AudioSourceTimeTest, PumpedSecondsAddUpToExactFrames) {
    struct Case {
        int fps;
        int calls;
        std::int64_t frames;
    };
    // 48000 / 144 is 333.33, so the first call gives 333 frames and the remainder has to carry
    // over: 432 calls must give 144000 frames, where 432 * 333 would be 143856.
    for (const Case c :
         {Case{60, 60, 48000}, Case{60, 600 * 60, 28800000}, Case{144, 144 * 3, 144000}, Case{30, 1, 1600}}) {
        SCOPED_TRACE(c.fps);
        AudioEngine engine;
        AudioSource source(engine);
        // Looping a tiny clip keeps the source going for up to 28.8 million frames. The totals are
        // multiples of 64, so the loop is back at frame 0 after each case.
        source.SetClip(test::ConstantClip(64, 0.0f));
        source.SetLoop(true);
        source.Play();
        for (int i = 0; i < c.calls; ++i) {
            engine.PumpSeconds(1.0 / c.fps);
            if (i == 0) {
                EXPECT_EQ(engine.DspFrames(), 48000 / c.fps);
            }
        }
        EXPECT_EQ(engine.DspFrames(), c.frames);
        EXPECT_EQ(engine.DspTime(), static_cast<double>(c.frames) / 48000.0);
        EXPECT_EQ(source.TimeSamples(), c.frames % 64);
    }
}

TEST(AudioSourceTimeTest, PauseAndUnpauseKeepThePosition) {
    AudioEngine engine;
    AudioSource source(engine);
    source.SetClip(test::ConstantClip(TEN_SECONDS, 0.25f));
    source.Play();
    engine.PumpFrames(1000);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    std::vector<float> out(2 * 5000);
    // The clock goes on while the source is paused, but the source adds no sound and keeps its
    // position.
    engine.Render(out.data(), 5000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(source.TimeSamples(), 1000);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    engine.PumpFrames(500);
    EXPECT_EQ(source.TimeSamples(), 1500);
    // Play while paused resumes too; Play while playing starts over.
    source.Pause();
    source.Play();
    engine.PumpFrames(10);
    EXPECT_EQ(source.TimeSamples(), 1510);
    source.Play();
    engine.PumpFrames(10);
    EXPECT_EQ(source.TimeSamples(), 10);
}

TEST(AudioSourceTimeTest, LoopingWrapsAndNonLoopingStops) {
    struct Case {
        bool loop;
        float pitch;
        std::int64_t pumped;
        std::int64_t expectedFrames;
        bool playing;
    };
    // A loop keeps the remainder: 2500 frames of a 1000-frame clip end at 500, and 1000 frames at
    // pitch 1.5 are 1500, which also ends at 500. Without a loop the position goes back to 0 at
    // the end, while 999 frames leave the last one still to play.
    for (const Case c : {Case{true, 1.0f, 2500, 500, true}, Case{true, 1.5f, 1000, 500, true},
                         Case{true, 2.0f, 48000, 0, true}, Case{false, 1.0f, 2500, 0, false},
                         Case{false, 1.0f, 999, 999, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "loop " << c.loop << " pitch " << c.pitch << " pumped " << c.pumped);
        AudioEngine engine;
        AudioSource source(engine);
        source.SetClip(test::ClickClip(1000));
        source.SetLoop(c.loop);
        source.SetPitch(c.pitch);
        source.Play();
        engine.PumpFrames(c.pumped);
        EXPECT_EQ(source.TimeSamples(), c.expectedFrames);
        EXPECT_EQ(source.IsPlaying(), c.playing);
    }
}

TEST(AudioSourceTimeTest, SourcesStartedTogetherStayAlignedToTheSample) {
    // Two voices, one the negative of the other: the mix is silent only when every frame lines up.
    std::vector<float> wave(30011);
    // A fixed seed repeats the same noise each run. Neighbouring samples of noise differ, so a
    // shift of one frame would leave a residue in the mix.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    for (float& s : wave) s = noise(random);
    std::vector<float> inverted(wave);
    for (float& s : inverted) s = -s;
    AudioEngine engine;
    AudioSource a(engine);
    AudioSource b(engine);
    a.SetClip(test::MonoClip("a", wave));
    b.SetClip(test::MonoClip("b", inverted));
    // Moves the clock to an uneven frame, so the sources don't start at its zero.
    engine.PumpFrames(123);
    for (float pitch : {1.0f, 1.37f}) {
        SCOPED_TRACE(pitch);
        a.SetPitch(pitch);
        b.SetPitch(pitch);
        a.Play();
        b.Play();
        std::vector<float> out(2 * 1024);
        // These blocks add up to 5404 frames, about 7404 clip frames at pitch 1.37, so neither
        // 30011-frame clip ends. On the second pass Play starts both sources over.
        for (int block : {1, 480, 511, 1024, 7, 333, 1000, 1024, 1024}) {
            engine.Render(out.data(), block);
            for (int i = 0; i < 2 * block; ++i) ASSERT_EQ(out[static_cast<std::size_t>(i)], 0.0f) << i;
            ASSERT_EQ(a.TimeSamples(), b.TimeSamples());
            ASSERT_EQ(a.Time(), b.Time());
        }
        // Silence alone would also pass if nothing played, so the position must have moved.
        EXPECT_GT(a.TimeSamples(), 0);
    }
}

// A callback that renders 480-frame blocks at jittered moments of a fake clock, with reads of the
// source between them: the interpolated time must rise smoothly and never step back.
TEST(AudioSourceTimeTest, InterpolatedTimeNeverGoesBackwards) {
    std::int64_t nowNs = 0;
    AudioEngine engine;
    engine.SetCallbackDriven([&nowNs] { return nowNs; });
    AudioSource source(engine);
    source.SetClip(test::ConstantClip(TEN_SECONDS, 0.1f));
    source.Play();
    std::vector<float> out(2 * 480);
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int64_t> jitter(-4'000'000, 4'000'000);
    // The length of 480 frames at 48000 Hz. Two renders can come up to 8 ms closer together or
    // further apart than this.
    const std::int64_t blockNs = 10'000'000;
    double last = 0.0;
    int reads = 0;
    for (int block = 0; block < 600; ++block) {
        if (block == 200) source.SetPitch(1.5f);
        if (block == 300) source.Pause();
        if (block == 320) source.UnPause();
        if (block == 400) source.SetPitch(0.75f);
        const std::int64_t due = block * blockNs + jitter(random);
        // Jitter can put a due moment before the last read. The maximum keeps the fake clock from
        // stepping back.
        nowNs = std::max(nowNs, due);
        engine.Render(out.data(), 480);
        const double published = static_cast<double>(source.TimeSamples()) / 48000.0;
        // The most the time may run ahead of the rendered position: 10 ms of clip at pitch 1, 15
        // ms at 1.5. A late callback must find the time waiting at this limit.
        const double oneBlock = 480.0 * source.Pitch() / 48000.0;
        // Reads until the next callback, which may come late (up to twice the block).
        const std::int64_t next = (block + 1) * blockNs + jitter(random) + (block % 50 == 0 ? blockNs : 0);
        // Steps of 0.733 ms give about 13 reads per block, or some 8000 in all, so the count
        // checked at the end leaves room.
        for (; nowNs < next; nowNs += 733'000) {
            const double t = source.Time();
            ASSERT_GE(t, last) << "block " << block;
            ASSERT_LE(t, published + oneBlock + 1e-9) << "block " << block;
            last = t;
            ++reads;
        }
    }
    EXPECT_GT(reads, 5000);
    // The clip moves 2.0 s at pitch 1, then 1.5 s and 1.2 s at 1.5 around the pause, then 1.5 s at
    // 0.75: about 6.2 s, well inside the ten-second clip.
    EXPECT_GT(last, 5.0);
    // A seek is the one move back that is allowed, and it shows at once.
    source.SetTime(0.25);
    EXPECT_EQ(source.Time(), 0.25);
}

// The same on a real render thread: reads race with publishing.
TEST(AudioSourceTimeTest, TimeStaysMonotonicAgainstARenderThread) {
    AudioEngine engine;
    engine.SetCallbackDriven([] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    });
    AudioSource source(engine);
    source.SetClip(test::ConstantClip(TEN_SECONDS, 0.1f));
    source.Play();
    std::atomic<bool> running{true};
    std::thread callback([&] {
        std::vector<float> out(2 * 256);
        while (running.load()) {
            engine.Render(out.data(), 256);
            // A block is 5.33 ms of sound but follows after 1.5 ms or more, so rendering may run
            // ahead of real time. At most about 200 blocks fit into 300 ms, roughly 1.1 s of clip,
            // so it can't run out.
            std::this_thread::sleep_for(std::chrono::microseconds(1500));
        }
    });
    double last = 0.0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
        const double t = source.Time();
        ASSERT_GE(t, last);
        last = t;
        // Sends a command now and then while the other thread renders, switching between volume
        // 0.5 and 0.75. This must not disturb the time.
        if (i % 1000 == 0) source.SetVolume(0.5f + static_cast<float>(i % 2000) / 4000.0f);
    }
    running = false;
    // The thread uses the engine and its clock, so it has to be finished before the clock is taken
    // away and the engine destroyed.
    callback.join();
    engine.SetCallbackDriven({});
    EXPECT_GT(last, 0.0);
}

} // namespace
} // namespace engine::audio
