#pragma once
// Listens to what an audio source plays and reports its beats. Each frame it takes the stretch of
// the source's clip that played since the last frame (by the source's own position, so a slow or
// headless frame loses nothing), mixes it to mono and feeds the beat tracker.

#include "engine/audio/AudioSource.h"
#include "engine/audio/BeatTracker.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

/// The beat detector on one audio source.
class BeatDetectionProcessor : public engine::Component {
public:
    ENGINE_COMPONENT(BeatDetectionProcessor)
    BeatDetectionProcessor() = default;
    /// A copy listens to the same source and starts with a tracker of its own.
    BeatDetectionProcessor(const BeatDetectionProcessor& other)
        : engine::Component(other), audioSource(other.audioSource) {}

    /// The source listened to; not owned.
    engine::audio::AudioSource* audioSource = nullptr;

    /// A beat was heard.
    engine::Signal<> onBeat;
    /// The magnitudes of the last analysed window, once a frame while the source plays.
    engine::Signal<const std::vector<float>&> onSpectrum;

    void Update() override;

private:
    std::unique_ptr<engine::audio::BeatTracker> tracker_;
    std::int64_t heard_ = 0; // clip frames already fed
    std::vector<float> mono_;
};

} // namespace game
