#pragma once
// Something that moves on the beat (singing characters, beat-scaled images, decorations).

namespace game {

/// Receives one call per beat.
class ITickable {
public:
    virtual ~ITickable() = default;
    /// Called on each beat with the current tempo.
    virtual void Tick(int bpm) = 0;
};

} // namespace game
