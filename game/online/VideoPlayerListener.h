#pragma once
// Turns the start and the end of a local video clip into scene events, so that a stage can time
// its own reactions (a sound, a character's move) to a clip it plays.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiEvent.h"
#include "game/online/LocalVideoPlayer.h"

namespace game {

/// Raises OnVideoStart and OnVideoStop from a local video player.
class VideoPlayerListener : public engine::Component {
public:
    ENGINE_COMPONENT(VideoPlayerListener)

    /// The clip listened to; the one on this object when none is set.
    engine::Ref<LocalVideoPlayer> videoPlayer;
    /// Raised when the clip starts playing.
    engine::ui::UiEvent<> OnVideoStart;
    /// Raised when the clip reaches its end.
    engine::ui::UiEvent<> OnVideoStop;

    VideoPlayerListener() = default;
    /// A copy listens on its own once it starts.
    VideoPlayerListener(const VideoPlayerListener& other);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<LocalVideoPlayer> connected_;
    engine::SignalConnection startConnection_ = 0, stopConnection_ = 0;
};

} // namespace game
