/*
 * Turns the playback position of an audio source into beat and spectrum signals by feeding the
 * tracker the clip frames between heard_ and the current position.
 */
#include "game/modes/customaudio/BeatDetectionProcessor.h"

#include <algorithm>

namespace game {

void BeatDetectionProcessor::Update() {
    engine::audio::AudioSource* source = audioSource;
    const engine::audio::AudioClip* clip = source ? source->Clip().get() : nullptr;
    if (!clip || !clip->HasSamples() || !source->IsPlaying()) {
        // A new play starts the tracker over: its tempo guess belongs to what it heard.
        tracker_.reset();
        heard_ = 0;
        return;
    }
    if (!tracker_) tracker_ = std::make_unique<engine::audio::BeatTracker>(clip->Frequency());
    // The position is capped at the clip's length so the read below stays inside its data.
    const std::int64_t now = std::min(source->TimeSamples(), clip->Samples());
    // After a loop or a seek back, heard_ drops to the new position and feeding resumes from
    // there: 48000 heard, now 1000, gives 1000.
    if (now <= heard_) {
        heard_ = std::min(heard_, now);
        return;
    }
    const int channels = clip->Channels();
    const float* data = clip->Data();
    mono_.resize(static_cast<std::size_t>(now - heard_));
    for (std::int64_t f = heard_; f < now; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += data[f * channels + c];
        mono_[static_cast<std::size_t>(f - heard_)] = sum / static_cast<float>(channels);
    }
    heard_ = now;
    const int beats = tracker_->Feed(mono_.data(), static_cast<int>(mono_.size()));
    for (int i = 0; i < beats; ++i) onBeat.Emit();
    if (!tracker_->Spectrum().empty()) onSpectrum.Emit(tracker_->Spectrum());
}

} // namespace game
