#include "game/presentation/tileshop/AudioProcessor.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// A second of sound waits between two frames at most; a longer stall loses the rest.
constexpr std::size_t HEARD_CAPACITY = engine::audio::OUTPUT_RATE;
// The band mean that shows as full: a loud song's low bins reach about this far.
constexpr float FULL_MAGNITUDE = 64.0f;
} // namespace

void AudioProcessor::Start() {
    bandCount = std::max(bandCount, 1);
    bands_.assign(static_cast<std::size_t>(bandCount), 0.0f);
    heard_.reserve(HEARD_CAPACITY);
    tracker_ = std::make_unique<engine::audio::BeatTracker>(engine::audio::OUTPUT_RATE);
    engine::Ref<AudioProcessor> self(this);
    engine::audio::AudioService::Get().SetMixListener([self](const float* stereo, int frames) {
        if (AudioProcessor* processor = self.Get()) processor->Hear(stereo, frames);
    });
    listening_ = true;
}

void AudioProcessor::OnDestroy() {
    if (listening_ && engine::audio::AudioService::Exists())
        engine::audio::AudioService::Get().SetMixListener({});
    listening_ = false;
}

void AudioProcessor::Hear(const float* stereo, int frames) {
    const std::size_t room = HEARD_CAPACITY - heard_.size();
    const std::size_t take = std::min(room, static_cast<std::size_t>(std::max(frames, 0)));
    for (std::size_t f = 0; f < take; ++f) heard_.push_back(0.5f * (stereo[2 * f] + stereo[2 * f + 1]));
}

void AudioProcessor::Update() {
    if (!tracker_) return;
    // A run nobody hears mixes nothing: its silence needs no analysis (a headless run goes many
    // times faster than the music).
    if (!engine::audio::AudioService::Get().IsAudible()) heard_.clear();
    if (heard_.empty()) {
        std::fill(bands_.begin(), bands_.end(), 0.0f);
        onSpectrum.Emit(bands_);
        return;
    }
    const int beats = tracker_->Feed(heard_.data(), static_cast<int>(heard_.size()));
    heard_.clear();
    for (int i = 0; i < beats; ++i) onBeat.Emit();
    Bands(tracker_->Spectrum());
    onSpectrum.Emit(bands_);
}

void AudioProcessor::Bands(const std::vector<float>& bins) {
    std::fill(bands_.begin(), bands_.end(), 0.0f);
    if (bins.size() < 2) return;
    // Band k covers the bins from top^(k / n) to top^((k + 1) / n), each at least one bin wide;
    // bin 0 (the constant part) is left out.
    const double top = static_cast<double>(bins.size() - 1);
    std::size_t from = 1;
    const std::size_t n = bands_.size();
    for (std::size_t k = 0; k < n && from < bins.size(); ++k) {
        const double edge = std::pow(top, static_cast<double>(k + 1) / static_cast<double>(n));
        std::size_t to = std::max(from + 1, static_cast<std::size_t>(edge) + 1);
        to = std::min(to, bins.size());
        float sum = 0;
        for (std::size_t b = from; b < to; ++b) sum += bins[b];
        const float mean = sum / static_cast<float>(to - from);
        bands_[k] = std::clamp(std::log1p(mean) / std::log1p(FULL_MAGNITUDE), 0.0f, 1.0f);
        from = to;
    }
}

} // namespace game
