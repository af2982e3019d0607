#include "engine/audio/ClipStream.h"

#include "AudioTestFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipMixing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <thread>

namespace engine::audio {
namespace {

using test::TempFolder;

// Longer than the ring, so reads cross its wrap and a seek leaves the window.
constexpr double FILE_SECONDS = 12.0;

struct StreamCase {
    const char* file;
    int format;
    int channels;
    int rate;
};

const StreamCase CASES[] = {
    {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000},
    {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100},
    {"six.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 6, 32000},
    {"song.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100},
};

// A wave that differs on every frame and channel, so a frame from the wrong place shows.
std::vector<float> Ramp(int frames, int channels) {
    std::vector<float> s(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<std::size_t>(i) * channels + c] =
                0.4f * static_cast<float>(std::sin(i * 0.013 + c)) +
                0.3f * static_cast<float>((i % 997) / 997.0 - 0.5);
    return s;
}

// Mixes `frames` output frames from `seconds` into the clip at `pitch`, in blocks as the mixer does.
std::vector<float> Mix(const AudioClip& clip, double seconds, double pitch, int frames) {
    ClipCursor cursor{static_cast<std::int64_t>(seconds * OUTPUT_RATE * POSITION_ONE), 0};
    const auto step = static_cast<std::int64_t>(pitch * POSITION_ONE);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (int done = 0; done < frames; done += 512)
        MixClip(clip, cursor, step, false, 0.8f, out.data() + 2 * done, std::min(512, frames - done));
    return out;
}

TEST(ClipStreamTest, StreamedClipsMixExactlyLikeDecodedOnes) {
    TempFolder folder;
    for (const StreamCase& c : CASES) {
        SCOPED_TRACE(c.file);
        const int frames = static_cast<int>(FILE_SECONDS * c.rate);
        ASSERT_TRUE(
            test::WriteSoundFile(folder / c.file, c.format, Ramp(frames, c.channels), c.channels, c.rate));
        const AudioClipPtr decoded = AudioClip::LoadFile(folder / c.file);
        const AudioClipPtr streamed = AudioClip::OpenStream(folder / c.file, false);
        ASSERT_NE(decoded, nullptr);
        ASSERT_NE(streamed, nullptr);
        ASSERT_NE(streamed->Stream(), nullptr);
        EXPECT_FALSE(streamed->HasSamples());
        EXPECT_EQ(streamed->Samples(), decoded->Samples());
        EXPECT_EQ(streamed->Channels(), decoded->Channels());
        // In order: the start, far ahead (a seek past the window), back (a seek behind it), the
        // end, at pitches that read every frame, skip frames and interpolate.
        const struct {
            double seconds, pitch;
        } reads[] = {{0.0, 1.0}, {0.37, 1.37}, {9.5, 1.0}, {1.0, 0.61}, {6.0, 3.9}, {11.9, 1.0}};
        for (const auto& r : reads) {
            SCOPED_TRACE(r.seconds);
            EXPECT_EQ(Mix(*streamed, r.seconds, r.pitch, 6000), Mix(*decoded, r.seconds, r.pitch, 6000));
        }
    }
}

TEST(ClipStreamTest, TheDecoderThreadFillsAheadOfTheReaderAndFollowsSeeks) {
    TempFolder folder;
    const int frames = static_cast<int>(FILE_SECONDS * 44100);
    ASSERT_TRUE(test::WriteSoundFile(folder / "song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Ramp(frames, 2),
                                     2, 44100));
    const AudioClipPtr decoded = AudioClip::LoadFile(folder / "song.wav");
    const AudioClipPtr streamed = AudioClip::OpenStream(folder / "song.wav", true);
    ASSERT_NE(streamed, nullptr);
    ClipStream& stream = *streamed->Stream();
    std::vector<float> block(2 * 1024);
    for (const std::int64_t at : {std::int64_t{0}, std::int64_t{400000}, std::int64_t{20000}}) {
        SCOPED_TRACE(at);
        // The first read after a seek may miss (the reader never waits); the decoder then moves there.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stream.Read(at, 1024, block.data()) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(stream.Read(at, 1024, block.data()));
        EXPECT_TRUE(std::equal(block.begin(), block.end(), decoded->Data() + at * 2));
    }
}

TEST(ClipStreamTest, AMissingFileGivesNoClipAndNoStream) {
    TempFolder folder;
    const AudioClipPtr missing = AudioClip::OpenStream(folder / "missing.ogg", false);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(ClipStream::Open(folder / "missing.ogg", ClipStream::Feed::Inline), nullptr);
}

} // namespace
} // namespace engine::audio
