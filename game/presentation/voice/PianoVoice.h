#pragma once
// One sounding voice of the note player: a scene object whose component owns an engine audio
// source. Copies made by the voice pool get a source of their own, never the template's.
//
// Each take of the voice from the pool is a new lease: a release or a fade scheduled for an
// earlier note holds the lease it was made for and does nothing once the voice has moved on.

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

    /// The lease of the note now on this voice; a new take or a stop ends it.
    unsigned lease() const { return lease_; }
    /// Starts a new lease and returns it.
    unsigned Renew() { return ++lease_; }

private:
    std::unique_ptr<engine::audio::AudioSource> source_;
    unsigned lease_ = 0;
};

} // namespace game
