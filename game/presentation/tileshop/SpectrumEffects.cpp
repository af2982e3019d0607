/*
 * Eases the vertical scale of a row of bars toward the bands an AudioProcessor reports. Start
 * finds the processor and subscribes, OnSpectrum runs on each report, and OnDestroy drops both
 * subscriptions.
 */
#include "game/presentation/tileshop/SpectrumEffects.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "game/presentation/tileshop/AudioProcessor.h"

namespace game {

namespace {
// Each report closes this share of the way from a bar's height to its band's.
constexpr float EASE = 0.2f;
} // namespace

void SpectrumEffects::Start() {
    AudioProcessor* processor = engine::FindObjectOfType<AudioProcessor>();
    if (!processor) {
        ENGINE_LOG_WARN("spectrum bars: no audio analyser in the scene");
        return;
    }
    processor_ = processor;
    beatConnection_ = processor->onBeat.Connect([] { ENGINE_LOG_DEBUG("Beat!!!"); });
    engine::Ref<SpectrumEffects> self(this);
    spectrumConnection_ = processor->onSpectrum.Connect([self](const std::vector<float>& spectrum) {
        if (SpectrumEffects* bars = self.Get()) bars->OnSpectrum(spectrum);
    });
}

void SpectrumEffects::OnDestroy() {
    // The processor may have been destroyed first; then there is nothing left to disconnect from.
    if (AudioProcessor* processor = processor_.Get()) {
        processor->onBeat.Disconnect(beatConnection_);
        processor->onSpectrum.Disconnect(spectrumConnection_);
    }
    processor_ = {};
}

void SpectrumEffects::OnSpectrum(const std::vector<float>& spectrum) {
    // Extra bands or extra bars are ignored when the two counts differ.
    const std::size_t n = std::min(spectrum.size(), cubeList.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* cube = cubeList[i].Get();
        if (!cube) continue;
        engine::Transform* bar = cube->transform();
        const float y = bar->localScale().y;
        // With height 4 and a full band, a bar at 0 goes to 0.8, then 1.44, nearing 4 by ever
        // smaller steps.
        bar->SetLocalScale({width, y + (spectrum[i] * height - y) * EASE, width});
    }
}

} // namespace game
