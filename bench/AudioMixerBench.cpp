// Mixer cost: 64 voices rendered for one second of audio in 10 ms blocks (480 frames), the size
// of a device callback. The target is well under 1 ms of work per 10 ms block.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/debug/Log.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int VOICES = 64;
constexpr int BLOCK_FRAMES = 480;
constexpr int BLOCKS_PER_SECOND = 48000 / BLOCK_FRAMES;

engine::audio::AudioClipPtr MakeClip(int channels, int index) {
    const int frames = 96000;
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            samples[static_cast<std::size_t>(i * channels + c)] =
                0.2f * std::sin(0.01f * static_cast<float>(i * (index + 1) + c));
        }
    }
    return engine::audio::AudioClip::FromSamples("voice", std::move(samples), channels, 48000);
}

// range(0): 0 = every voice at pitch 1 (whole-frame copies), 1 = every voice at its own pitch
// (interpolated reads), half mono and half stereo either way.
void BM_MixerSixtyFourVoices(benchmark::State& state) {
    engine::debug::SetLogLevel(engine::debug::LogLevel::Warn);
    const bool pitched = state.range(0) != 0;
    engine::audio::AudioEngine engine;
    std::vector<std::unique_ptr<engine::audio::AudioSource>> sources;
    for (int i = 0; i < VOICES; ++i) {
        auto source = engine.CreateSource();
        source->SetClip(MakeClip(i % 2 == 0 ? 2 : 1, i));
        source->SetLoop(true);
        source->SetVolume(0.5f);
        if (pitched) source->SetPitch(0.75f + 0.01f * static_cast<float>(i));
        source->Play();
        sources.push_back(std::move(source));
    }
    std::vector<float> out(2 * BLOCK_FRAMES);
    for (auto _ : state) {
        for (int block = 0; block < BLOCKS_PER_SECOND; ++block) {
            engine.Render(out.data(), BLOCK_FRAMES);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Seconds of work per 10 ms block, and per voice in such a block.
    state.counters["per_block"] = benchmark::Counter(
        BLOCKS_PER_SECOND, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_voice_block"] =
        benchmark::Counter(BLOCKS_PER_SECOND * VOICES,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerSixtyFourVoices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
