#pragma once
// The song's progress in the game's HUD: a bar that fills as the song plays and the time left as
// a clock. It follows the song clock only while a song is being played, so it stands still
// through the count, a pause and the end. The skip button (hidden unless a scene shows it) jumps
// the music forward. The song-length setting hides its pieces.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TextLabel.h"

namespace engine::ui {
class Slider;
class Button;
} // namespace engine::ui

namespace game {

/// In-game song progress bar.
class MusicTimeBar : public engine::Component {
public:
    ENGINE_COMPONENT(MusicTimeBar)

    /// The share of the song played, 0 to 1.
    engine::Ref<engine::ui::Slider> sliderTime;
    /// The time left, "MM:SS".
    engine::Ref<engine::TextLabel> txtTimeLeft;
    /// The time played in seconds with one decimal; hidden at start.
    engine::Ref<engine::TextLabel> txtTime;
    /// Jumps forward by timeSkip; hidden at start.
    engine::Ref<engine::ui::Button> buttonSkipTime;
    /// Seconds the skip button jumps.
    float timeSkip = 10.0f;

    /// Empty bar, "00:00", time and skip button hidden; binds the skip button.
    void Start() override;
    /// Follows the song clock while a game is playing a song with an instrumental clip.
    void Update() override;
    /// Moves the music timeSkip seconds forward.
    void OnBtnSkipTimeClick();
};

} // namespace game
