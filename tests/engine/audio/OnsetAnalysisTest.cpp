// Onsets of a whole clip and beats of sound fed as it plays, on tone bursts at known times.

#include "engine/audio/OnsetAnalysis.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/BeatTracker.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {
using engine::audio::AudioClip;
using engine::audio::BeatTracker;
using engine::audio::OnsetAnalysis;

constexpr int RATE = 48000;

// A 60 ms burst every `period` seconds, starting at 0, over a quiet hum (music is never digital
// silence between its beats; aubio's beat tracker finds next to none in it).
std::vector<float> Bursts(double seconds, double period) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / RATE, in = std::fmod(t, period);
        const double burst = in < 0.06 ? 0.8 * std::sin(2 * M_PI * 880 * t) * (1 - in / 0.06) : 0.0;
        samples[i] = static_cast<float>(burst + 0.05 * std::sin(2 * M_PI * 220 * t));
    }
    return samples;
}

TEST(OnsetAnalysisTest, FindsEachBurstNearItsTimeWhetherAnalysedAtOnceOrFrameByFrame) {
    const auto clip = AudioClip::FromSamples("bursts", Bursts(10, 0.5), 1, RATE);
    ASSERT_TRUE(clip);
    for (const double perStep : {100.0, 0.3}) {
        SCOPED_TRACE(perStep);
        OnsetAnalysis analysis;
        analysis.Start(clip, 5);
        EXPECT_FALSE(analysis.IsDone()); // the initial 5 s cannot cover 10 s
        EXPECT_NEAR(analysis.Progress(), 0.5f, 0.01f);
        while (!analysis.IsDone()) analysis.Step(perStep);
        EXPECT_FLOAT_EQ(analysis.Progress(), 1.0f);
        const auto& onsets = analysis.Onsets();
        EXPECT_GE(onsets.size(), 18u);
        EXPECT_LE(onsets.size(), 21u);
        EXPECT_TRUE(std::is_sorted(onsets.begin(), onsets.end()));
        for (double t : onsets) EXPECT_LT(std::abs(t - std::round(t * 2) / 2), 0.05) << t;
    }
}

TEST(OnsetAnalysisTest, AClipWithoutSamplesIsDoneAtOnceWithNone) {
    OnsetAnalysis analysis;
    analysis.Start(nullptr, 5);
    EXPECT_TRUE(analysis.IsDone());
    EXPECT_TRUE(analysis.Onsets().empty());
}

TEST(BeatTrackerTest, FollowsATwoPerSecondPulseFedInFrameSizedStretches) {
    const std::vector<float> sound = Bursts(30, 0.5);
    BeatTracker tracker(RATE);
    int beats = 0;
    constexpr int FRAME = RATE / 60; // one frame of music at 60 frames a second
    for (std::size_t at = 0; at + FRAME <= sound.size(); at += FRAME)
        beats += tracker.Feed(&sound[at], FRAME);
    // The tracker needs a few seconds to lock on; afterwards a beat every half second.
    EXPECT_GE(beats, 45);
    EXPECT_LE(beats, 61);
    EXPECT_FALSE(tracker.Spectrum().empty());
}

} // namespace
