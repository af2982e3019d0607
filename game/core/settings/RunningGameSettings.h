#pragma once
// What the settings screen changes in a game that runs under it (opened from the pause panel).
// The game lives in a higher layer: it implements this and registers itself while it runs.

namespace game {

/// The running game, as the settings screen sees it.
class RunningGameSettings {
public:
    virtual ~RunningGameSettings() = default;

    /// Re-reads the player's note delay.
    virtual void LoadNoteTimeDelayConfig() = 0;
    /// The note delay in use, in ms.
    virtual float NoteTimeDelay() const = 0;
    /// The chart has notes that rise from the bottom (their line does not follow the setting).
    virtual bool IsHasNoteDownToUp() const = 0;
    /// Takes the receptor line height from the settings.
    virtual void LoadTapAreaPositionConfig() = 0;
    /// Moves the receptor row to its line height over `duration` seconds.
    virtual void UpdateTapAreaPosition(float duration) = 0;
    /// The receptor line height the settings give.
    virtual float CalculateTapAreaPositionY() const = 0;
    /// Shifts the notes in play by `delta` world units.
    virtual void UpdateBoxPosition(float delta) = 0;
    /// Applies the receptors' transparency setting.
    virtual void SetTapAreaTransparent() = 0;

    /// The game running now, or null.
    static RunningGameSettings* Current() { return current_; }
    /// Makes `game` the running one.
    static void Register(RunningGameSettings* game) { current_ = game; }
    /// Forgets `game` when it is the running one.
    static void Unregister(RunningGameSettings* game) {
        if (current_ == game) current_ = nullptr;
    }

private:
    static inline RunningGameSettings* current_ = nullptr;
};

} // namespace game
