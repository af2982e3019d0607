#pragma once
// One sounding voice of the note player: a scene object whose component owns an engine audio
// source. Copies made by the voice pool get a source of their own, never the template's.

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <memory>

namespace game {

/// The audio source of a pooled voice.
class PianoVoice : public engine::Component {
public:
    ENGINE_COMPONENT(PianoVoice)

    PianoVoice() = default;
    PianoVoice(const PianoVoice& other) : engine::Component(other) {}

    /// The voice's source, made on first use.
    engine::audio::AudioSource& source() {
        if (!source_) source_ = engine::audio::AudioService::Get().CreateSource();
        return *source_;
    }

    void OnDestroy() override { source_.reset(); }

private:
    std::unique_ptr<engine::audio::AudioSource> source_;
};

} // namespace game
