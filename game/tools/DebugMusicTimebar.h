#pragma once
// The developer's song-time slider: it does not follow the music; dragging it shows the time it
// points at, and letting go seeks the song there. Letting go where it was last let go does not
// seek again.

#include "engine/ui/EventHandlers.h"
#include "game/gameplay/MusicTimeBar.h"

namespace game {

/// A seek bar over the song, on the object of its slider.
class DebugMusicTimebar : public MusicTimeBar, public engine::ui::IPointerUpHandler {
public:
    ENGINE_COMPONENT(DebugMusicTimebar)

    /// The slider value at the last release.
    float lastSliderValue = 0;

    /// Shows the times of the slider's value as it moves.
    void Start() override;
    /// The slider stays where it was dragged.
    void Update() override {}
    /// The texts for a slider value: the time it points at and the time left after it.
    void ShowSliderTime(float value);
    /// Seeks the song to the slider's value, unless that is where it was last released.
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    /// The song time the slider value points at, less the song's start.
    float ElapsedAt(float value, float& length) const;
};

} // namespace game
