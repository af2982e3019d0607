#pragma once
// The scene's audio analyser: it listens to what the mixer plays (the song as it is heard, after
// the volume and the groups), finds its beats and, once a frame, reports a spectrum of `bandCount`
// values from 0 (nothing) to 1 (loud), the detector's bins gathered into bands that widen with
// the frequency, as the ear hears them. A frame in which nothing was heard reports silence.

#include "engine/audio/BeatTracker.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <memory>
#include <vector>

namespace game {

/// Beats and a banded spectrum of what the game sounds.
class AudioProcessor : public engine::Component {
public:
    ENGINE_COMPONENT(AudioProcessor)
    AudioProcessor() = default;
    /// A copy listens on its own, with a tracker of its own.
    AudioProcessor(const AudioProcessor& other) : engine::Component(other), bandCount(other.bandCount) {}

    /// Values in each spectrum report.
    int bandCount = 16;

    /// A beat was heard.
    engine::Signal<> onBeat;
    /// The bands of what was heard since the last frame.
    engine::Signal<const std::vector<float>&> onSpectrum;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hear(const float* stereo, int frames);
    void Bands(const std::vector<float>& bins);

    std::unique_ptr<engine::audio::BeatTracker> tracker_;
    std::vector<float> heard_; // mono, since the last frame
    std::vector<float> bands_;
    bool listening_ = false;
};

} // namespace game
