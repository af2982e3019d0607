/*
 * Renders blocks of interleaved stereo, or records them to a WAV file, and compares samples at
 * computed frames with the expected mix. A sample at index i belongs to frame i / 2, left at even
 * and right at odd indexes. Some tests check when a sound starts or ends, others how source
 * volume, group levels, mute and one-shots combine. Sources are driven by play calls on the test
 * thread and heard in the next render, so the order of calls and renders decides which frame a
 * change lands on.
 */
#include "AudioTestFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::audio {
namespace {

using test::TempFolder;

// Each call moves the DSP clock on by the given frames, so a second call returns the next stretch
// of the mix and not the same one. The buffer holds two samples per frame.
std::vector<float> RenderFrames(AudioEngine& engine, int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames));
    engine.Render(out.data(), frames);
    return out;
}

// Gives the frame of the first sample that is not exactly zero, on either side, or -1 when the
// buffer is silent. Index 96001 gives frame 48000.
long long FirstSound(const std::vector<float>& interleaved) {
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        if (interleaved[i] != 0.0f) return static_cast<long long>(i / 2);
    }
    return -1;
}

TEST(AudioMixTest, ClickPlayedAtOneSecondStartsAtFrame48000OfTheRecording) {
    struct Case {
        const char* name;
        bool scheduled;
        WavSampleFormat format;
        // A 16-bit sample can't hold 1.0: the largest value is 32767, which reads back as 32767 /
        // 32768.
        float peak;
    };
    const Case cases[] = {
        {"started after 48000 frames", false, WavSampleFormat::FLOAT32, 1.0f},
        {"scheduled at 1 s", true, WavSampleFormat::FLOAT32, 1.0f},
        {"16-bit file", true, WavSampleFormat::PCM16, 32767.0f / 32768.0f},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "capture.wav";
        {
            AudioEngine engine;
            ASSERT_TRUE(engine.StartCapture(path, c.format));
            AudioSource source(engine);
            source.SetClip(test::ClickClip(4800));
            if (c.scheduled) {
                source.PlayScheduled(1.0);
                EXPECT_TRUE(source.IsPlaying());
                engine.PumpSeconds(1.0);
                // The first second covers frames 0 to 47999 and the start is at frame 48000, so
                // the source counts as playing but has not moved yet.
                EXPECT_EQ(source.TimeSamples(), 0);
            } else {
                engine.PumpFrames(48000);
                source.Play();
            }
            engine.PumpSeconds(1.0);
            EXPECT_EQ(source.TimeSamples(), 0); // ended and rewound
            EXPECT_FALSE(source.IsPlaying());
            // The engine finishes the file when it goes away.
        }
        const test::SoundFile file = test::ReadSoundFile(path);
        ASSERT_EQ(file.rate, 48000);
        ASSERT_EQ(file.channels, 2);
        // Two pumped seconds, the first one silent. The capture holds the silence too, which is
        // what makes file frames equal DSP frames.
        ASSERT_EQ(file.Frames(), 96000);
        EXPECT_EQ(FirstSound(file.samples), 48000);
        // Frame 48000 sits at index 2 * 48000 = 96000 on the left and 96001 on the right. The
        // count below expects no other sample with sound, so the click is one frame long on both
        // sides.
        EXPECT_EQ(file.samples[96000], c.peak);
        EXPECT_EQ(file.samples[96001], c.peak);
        EXPECT_EQ(std::count_if(file.samples.begin(), file.samples.end(), [](float s) { return s != 0.0f; }),
                  2);
        // The side file must be gone once the engine has finished the recording.
        EXPECT_FALSE(std::filesystem::exists(folder / "capture.wav.part"));
    }
}

// From a device callback the main thread runs between blocks: "now" on the DSP clock lies inside
// the block being played, and a start scheduled from it must land on the frame it names.
TEST(AudioMixTest, AStartScheduledFromTheDspClockOfNowLandsOnItsFrameFromACallback) {
    // The clock below captures this variable by reference, so it is declared before the engine and
    // outlives it.
    std::int64_t nowNs = 0;
    AudioEngine engine;
    engine.SetCallbackDriven([&nowNs] { return nowNs; });
    AudioSource source(engine);
    source.SetClip(test::ClickClip(4800));
    for (int block = 0; block < 3; ++block) {
        // The three blocks start at 0, 10 and 20 ms and cover 30 ms of sound, or 1440 frames.
        nowNs = block * 10'000'000;
        RenderFrames(engine, 480);
    }
    // 4 ms after the third block: three blocks and 4 ms of the DSP clock.
    nowNs += 4'000'000;
    EXPECT_NEAR(engine.DspTimeNow(), 0.034, 1e-9);
    // Never more than one block ahead of what has been rendered.
    nowNs += 50'000'000;
    EXPECT_NEAR(engine.DspTimeNow(), 0.04, 1e-9);
    // Takes the clock back to 4 ms after the third block, so the start below is asked for at 0.034
    // + 0.1 = 0.134 s.
    nowNs -= 50'000'000;
    source.PlayScheduled(engine.DspTimeNow() + 0.1);
    std::vector<float> heard;
    // 27 more blocks are 12960 frames, enough to hold the click at 6432 - 1440 = 4992 frames into
    // this buffer. The fake clock stands still meanwhile: the start depends on the frames
    // rendered.
    for (int block = 3; block < 30; ++block) {
        const std::vector<float> out = RenderFrames(engine, 480);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    // Recorded from frame 1440 on: the click at 0.134 s is frame 6432.
    EXPECT_EQ(FirstSound(heard) + 1440, 6432);
    engine.SetCallbackDriven({});
}

// The gain is 10^(dB / 20), so -6 dB gives 0.501187. Levels of group and master multiply, which
// adds their decibels: -6 and -6 give -12 dB, or 0.251189.
TEST(AudioMixTest, GroupLevelsInDecibelsScaleTheMix) {
    struct Case {
        const char* name;
        float musicDb;
        float masterDb;
        float expected;
    };
    const Case cases[] = {
        {"0 dB", 0.0f, 0.0f, 1.0f},
        {"-6 dB halves", -6.0f, 0.0f, 0.501187f},
        {"-80 dB is silence", -80.0f, 0.0f, 0.0f},
        {"below -80 dB is silence", -200.0f, 0.0f, 0.0f},
        {"master and group multiply", -6.0f, -6.0f, 0.251189f},
        {"+6 dB", 6.0f, 0.0f, 1.995262f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioEngine engine;
        AudioMixer& mixer = engine.Mixer();
        AudioMixerGroup* music = mixer.CreateGroup("Music");
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(mixer.ExposeParameter("MusicVolume", *music));
        AudioSource source(engine);
        source.SetClip(test::ConstantClip(4800, 1.0f));
        source.SetOutputGroup(music);
        source.Play();
        ASSERT_TRUE(mixer.SetFloat("MusicVolume", c.musicDb));
        mixer.Master().SetVolumeDb(c.masterDb);
        float read = 0.0f;
        ASSERT_TRUE(mixer.GetFloat("MusicVolume", read));
        // The stored level has a floor of -80 dB, so a parameter set to -200 reads back as -80.
        EXPECT_EQ(read, std::max(c.musicDb, -80.0f));
        const std::vector<float> out = RenderFrames(engine, 480);
        // The first and the last frame of the block are checked, so a level set before the render
        // must hold from its first sample on with no ramp.
        EXPECT_NEAR(out[0], c.expected, 1e-5f);
        EXPECT_NEAR(out[959], c.expected, 1e-5f);
    }
}

TEST(AudioMixTest, MixerParametersAndGroupsRefuseWhatTheyDoNotKnow) {
    AudioEngine engine;
    AudioEngine other;
    AudioMixer& mixer = engine.Mixer();
    AudioMixerGroup* music = mixer.CreateGroup("Music");
    EXPECT_EQ(mixer.CreateGroup("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Master"), &mixer.Master());
    EXPECT_FALSE(mixer.SetFloat("Unknown", -6.0f));
    float value = 1.0f;
    EXPECT_FALSE(mixer.GetFloat("Unknown", value));
    // Groups belong to the mixer that made them. One from another engine is refused both as a
    // parameter target and as a parent.
    EXPECT_FALSE(mixer.ExposeParameter("X", other.Mixer().Master()));
    EXPECT_EQ(mixer.CreateGroup("Stray", &other.Mixer().Master()), nullptr);
    ASSERT_TRUE(mixer.ExposeParameter("MusicVolume", *music));
    // A name that is taken can't be pointed at a second group; the first binding stays.
    EXPECT_FALSE(mixer.ExposeParameter("MusicVolume", mixer.Master()));
    mixer.SetFloat("MusicVolume", std::nanf(""));
    // A level that is not a number is ignored, so the group keeps its 0 dB.
    EXPECT_EQ(music->VolumeDb(), 0.0f);

    // A group made under a quieted parent starts quiet; a foreign group routes to the master.
    music->SetVolumeDb(-6.0f);
    AudioMixerGroup* voices = mixer.CreateGroup("Voices", music);
    AudioSource source(engine);
    source.SetClip(test::ConstantClip(4800, 1.0f));
    source.SetOutputGroup(voices);
    source.Play();
    // The new group has no level of its own yet, so the -6 dB heard here come from its parent.
    EXPECT_NEAR(RenderFrames(engine, 16)[0], 0.501187f, 1e-5f);
    source.SetOutputGroup(other.Mixer().CreateGroup("Foreign"));
    EXPECT_EQ(source.OutputGroup(), nullptr);
    EXPECT_EQ(RenderFrames(engine, 16)[0], 1.0f);
}

TEST(AudioMixTest, ChannelsVolumeAndMuteShapeTheOutput) {
    AudioEngine engine;
    AudioSource stereo(engine);
    stereo.SetClip(AudioClip::FromSamples("stereo", std::vector<float>(2 * 4800, 0.0f), 2, 48000));
    std::vector<float> sides(2 * 4800);
    for (std::size_t i = 0; i < sides.size(); i += 2) {
        sides[i] = 0.25f;
        sides[i + 1] = -0.5f;
    }
    // Replaces the silent clip before anything plays, so these samples are the ones heard.
    stereo.SetClip(AudioClip::FromSamples("sides", sides, 2, 48000));
    stereo.SetVolume(0.5f);
    stereo.Play();
    AudioSource mono(engine);
    mono.SetClip(test::ConstantClip(4800, 0.125f));
    mono.Play();
    std::vector<float> out = RenderFrames(engine, 8);
    // The stereo source gives 0.25 * 0.5 = 0.125 on the left and -0.5 * 0.5 = -0.25 on the right,
    // and the mono source adds 0.125 to both. These values are exact in binary, so the test can
    // compare for equality.
    EXPECT_EQ(out[0], 0.125f + 0.125f);
    EXPECT_EQ(out[1], -0.25f + 0.125f);
    stereo.SetMute(true);
    out = RenderFrames(engine, 8);
    EXPECT_EQ(out[0], 0.125f);
    EXPECT_EQ(out[1], 0.125f);
    EXPECT_EQ(stereo.TimeSamples(), 16); // muted sources still advance
}

TEST(AudioMixTest, ScheduledEndCutsAtItsFrame) {
    AudioEngine engine;
    AudioSource source(engine);
    source.SetClip(test::ConstantClip(48000, 0.5f));
    engine.PumpFrames(1000);
    source.Play();
    // The end is a time on the DSP clock: 0.25 s is frame 12000. Rendering starts at frame 1000,
    // so the cut is at index 11000 of the buffer and frame 10999 still sounds.
    source.SetScheduledEndTime(0.25);
    const std::vector<float> out = RenderFrames(engine, 24000);
    EXPECT_EQ(out[2 * 10999], 0.5f);
    EXPECT_EQ(out[2 * 11000], 0.0f);
    EXPECT_EQ(FirstSound(std::vector<float>(out.begin() + 2 * 11000, out.end())), -1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST(AudioMixTest, OneShotsLayerOverTheSourceAndEndWithStop) {
    AudioEngine engine;
    AudioSource source(engine);
    source.SetVolume(0.5f);
    const AudioClipPtr shot = test::ConstantClip(100, 0.5f);
    // Each shot is scaled by its own volume and by the source's: 0.5 * 0.5 * 0.5 = 0.125 and 0.5 *
    // 1.0 * 0.5 = 0.25. The second adds to the first and doesn't replace it.
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot, 1.0f);
    EXPECT_TRUE(source.IsPlaying());
    std::vector<float> out = RenderFrames(engine, 120);
    EXPECT_EQ(out[0], 0.125f + 0.25f);
    EXPECT_EQ(out[2 * 99], 0.125f + 0.25f);
    EXPECT_EQ(out[2 * 100], 0.0f);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(shot);
    engine.PumpFrames(10);
    // Ten of the 100 frames have been played, so any sound in the next block would be a tail left
    // by Stop.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    out = RenderFrames(engine, 50);
    EXPECT_EQ(FirstSound(out), -1);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace engine::audio
