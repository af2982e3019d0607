/*
 * Decodes sound files, memory blocks and raw sample arrays into clips and checks names, channel
 * counts, lengths and sample values. The valid files are written at test time with libsndfile into
 * a temporary folder, loaded in full, read for length alone and decoded again from their bytes,
 * and the results are compared with each other. Input that can't be decoded has to give a null
 * clip, and a source that holds such a clip has to stay silent. The last test runs a decoded and a
 * length-only clip side by side in one engine and expects the same position and playing state
 * after each step.
 */
#include "engine/audio/AudioClip.h"

#include "AudioTestFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/FileIO.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.h>

namespace engine::audio {
namespace {

using test::TempFolder;

struct FormatCase {
    const char* file;
    int format;
    int channels;
    int rate;
    // Chooses the check: the exact frame count and the wave itself when true, a length within a
    // tolerance when false.
    bool lossless;
};

TEST(AudioClipTest, DecodesEachFileFormatAtTheOutputRate) {
    const FormatCase cases[] = {
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000, true},
        {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, true},
        {"mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 48000, true},
        {"song.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, false},
        {"song.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, false},
    };
    TempFolder folder;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Half a second at the file's own rate: 22050 frames at 44100 Hz, 24000 at 48000 Hz.
        const int frames = c.rate / 2;
        const std::vector<float> written = test::Sine(frames, 441.0, c.channels, c.rate);
        ASSERT_TRUE(test::WriteSoundFile(folder / c.file, c.format, written, c.channels, c.rate));

        const AudioClipPtr clip = AudioClip::LoadFile(folder / c.file);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), 48000);
        EXPECT_DOUBLE_EQ(clip->Length(), clip->Samples() / 48000.0);
        if (c.lossless) {
            // The length scales with the rate change: 22050 * 48000 / 44100 = 24000 frames, the
            // same as a 48000 Hz file of half a second.
            EXPECT_EQ(clip->Samples(), std::llround(frames * 48000.0 / c.rate));
            // The decoded (and resampled) wave is still the 441 Hz sine that was written.
            for (std::int64_t i = 0; i < clip->Samples() - 1; i += 97) {
                // A period of 441 Hz is about 108.8 frames at 48000 Hz, so steps of 97 frames land
                // on changing phases of the wave. The sample index i * channels picks the first
                // channel of frame i.
                const double expected = 0.5 * std::sin(2.0 * std::numbers::pi * 441.0 * i / 48000.0);
                ASSERT_NEAR(clip->Data()[i * c.channels], expected, 2e-3) << "frame " << i;
            }
        } else {
            // Lossy coders pad the start and end by a few thousand frames at most.
            EXPECT_NEAR(static_cast<double>(clip->Samples()), 24000.0, 4096.0);
        }

        // Read as length only, the clip has the decoded length and shape and no samples.
        const AudioClipPtr header = AudioClip::ReadLength(folder / c.file);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->Name(), clip->Name());
        EXPECT_EQ(header->Samples(), clip->Samples());
        EXPECT_EQ(header->Channels(), clip->Channels());
        EXPECT_FALSE(header->HasSamples());
        EXPECT_EQ(header->Data(), nullptr);

        // The same bytes decoded from memory give the same clip.
        const auto bytes = store::ReadBinaryFile(folder / c.file);
        ASSERT_TRUE(bytes.has_value());
        const AudioClipPtr fromMemory = AudioClip::LoadMemory(bytes->data(), bytes->size(), "memory");
        ASSERT_NE(fromMemory, nullptr);
        EXPECT_EQ(fromMemory->Name(), "memory");
        // Must stop the test on a mismatch: the comparison below reads as many samples from the
        // second clip as the first one has.
        ASSERT_EQ(fromMemory->Samples(), clip->Samples());
        EXPECT_TRUE(
            std::equal(clip->Data(), clip->Data() + clip->Samples() * clip->Channels(), fromMemory->Data()));
    }
}

TEST(AudioClipTest, KeepsTheFrontPairOfMoreChannels) {
    // Six samples in three channels are two frames. The third value of each, 0.3 and 0.6, is
    // dropped, which leaves four samples in two channels.
    const AudioClipPtr clip =
        AudioClip::FromSamples("surround", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 3, 48000);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->Samples(), 2);
    EXPECT_EQ(std::vector<float>(clip->Data(), clip->Data() + 4),
              (std::vector<float>{0.1f, 0.2f, 0.4f, 0.5f}));
}

TEST(AudioClipTest, BadAudioFailsCleanly) {
    TempFolder folder;
    ASSERT_TRUE(
        store::WriteFileAtomic(folder / "text.wav", std::string_view("this is not a sound file at all")));
    ASSERT_TRUE(store::WriteFileAtomic(folder / "empty.ogg", std::string_view("")));
    ASSERT_TRUE(test::WriteSoundFile(folder / "good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                     test::Sine(4800, 440.0, 1, 48000), 1, 48000));
    auto good = store::ReadBinaryFile(folder / "good.wav");
    ASSERT_TRUE(good.has_value());
    // The 20 bytes end long before any samples. The good file holds 4800 16-bit samples, so it is
    // long enough for this range.
    std::vector<std::uint8_t> headerOnly(good->begin(), good->begin() + 20);
    ASSERT_TRUE(store::WriteFileAtomic(folder / "truncated.wav", headerOnly));
    const std::string garbage = "RIFF\x10\0\0\0WAVEjunkjunkjunk";

    const AudioClipPtr failures[] = {
        AudioClip::LoadFile(folder / "missing.mp3"),
        AudioClip::LoadFile(folder / "text.wav"),
        AudioClip::LoadFile(folder / "empty.ogg"),
        AudioClip::LoadFile(folder / "truncated.wav"),
        AudioClip::LoadFile(folder.Path()),
        AudioClip::ReadLength(folder / "missing.mp3"),
        AudioClip::ReadLength(folder / "text.wav"),
        AudioClip::ReadLength(folder / "empty.ogg"),
        AudioClip::ReadLength(folder / "truncated.wav"),
        AudioClip::ReadLength(folder.Path()),
        AudioClip::LoadMemory(garbage.data(), garbage.size(), "garbage"),
        AudioClip::LoadMemory(headerOnly.data(), headerOnly.size(), "header only"),
        AudioClip::LoadMemory(nullptr, 0, "nothing"),
        AudioClip::FromSamples("no frames", {}, 1, 48000),
        AudioClip::FromSamples("no channels", {0.5f}, 0, 48000),
        AudioClip::FromSamples("bad rate", {0.5f}, 1, -44100),
    };
    for (std::size_t i = 0; i < std::size(failures); ++i) EXPECT_EQ(failures[i], nullptr) << "case " << i;

    // A source given a failed clip simply stays silent.
    AudioEngine engine;
    AudioSource source(engine);
    source.SetClip(failures[0]);
    source.Play();
    // With a null clip there is no length to seek in, so the time has to read 0 afterwards and not
    // 1.
    source.SetTime(1.0);
    engine.PumpFrames(480);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
}

// Both sources get the same calls in the same order, so a difference in position can come only
// from the clip having samples or not.
TEST(AudioClipTest, ALengthOnlyClipPlaysSeeksAndEndsLikeTheDecodedOne) {
    TempFolder folder;
    ASSERT_TRUE(test::WriteSoundFile(folder / "tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                                     test::Sine(44100, 441.0, 2, 44100), 2, 44100));
    AudioEngine engine;
    AudioSource decoded(engine), header(engine);
    decoded.SetClip(AudioClip::LoadFile(folder / "tone.ogg"));
    header.SetClip(AudioClip::ReadLength(folder / "tone.ogg"));
    ASSERT_TRUE(decoded.Clip() && header.Clip());
    for (AudioSource* source : {&decoded, &header}) {
        // A pitch that is no whole number puts the position between frames, so the two sources
        // must also agree on how fractions add up and when the end is reached.
        source->SetPitch(1.37f);
        source->SetTimeSamples(1234);
        source->Play();
    }
    // The limit of 120 steps is two seconds, more than the sound needs. The seek at step 20 comes
    // after 21 pumps, when the position is about 0.026 + 0.35 * 1.37 = 0.505 s. From 0.5 s the
    // rest of the one-second tone lasts about 0.37 s.
    for (int frame = 0; frame < 120 && (decoded.IsPlaying() || header.IsPlaying()); ++frame) {
        engine.PumpSeconds(1.0 / 60.0);
        engine.Update();
        ASSERT_EQ(header.TimeSamples(), decoded.TimeSamples()) << "frame " << frame;
        ASSERT_EQ(header.IsPlaying(), decoded.IsPlaying()) << "frame " << frame;
        if (frame == 20)
            for (AudioSource* source : {&decoded, &header}) source->SetTime(0.5);
    }
    // Tells that the loop ended because the sound did and not at the step limit. The last
    // comparison in the loop covers the other source.
    EXPECT_FALSE(decoded.IsPlaying());
}

} // namespace
} // namespace engine::audio
