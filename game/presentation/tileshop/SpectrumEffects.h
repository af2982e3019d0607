#pragma once
// A row of bars that stand as tall as the scene's audio analyser hears each band: on start it finds
// the analyser and follows its spectrum; each report moves every bar a fifth of the way to its
// band's height, so the bars rise with the music and sink back in silence.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <vector>

namespace game {

class AudioProcessor;

/// Spectrum bars.
class SpectrumEffects : public engine::Component {
public:
    ENGINE_COMPONENT(SpectrumEffects)
    SpectrumEffects() = default;
    /// A copy has the same bars and subscribes on its own start.
    SpectrumEffects(const SpectrumEffects& other)
        : engine::Component(other), cubeList(other.cubeList), height(other.height), width(other.width) {}

    /// The bars, bar i showing band i; each stands on its transform's origin.
    std::vector<engine::Ref<engine::GameObject>> cubeList;
    /// The height of a band at full loudness, and the bars' width (scale units).
    float height = 4.0f;
    float width = 0.8f;

    void Start() override;
    void OnDestroy() override;
    void OnSpectrum(const std::vector<float>& spectrum);

private:
    engine::Ref<AudioProcessor> processor_;
    engine::SignalConnection beatConnection_{}, spectrumConnection_{};
};

} // namespace game
