/*
 * Forwards a local video player's start and loop-point signals to scene events, connecting in
 * Start and disconnecting in OnDestroy.
 */
#include "game/online/VideoPlayerListener.h"

#include "engine/core/GameObject.h"

namespace game {

VideoPlayerListener::VideoPlayerListener(const VideoPlayerListener& other)
    : engine::Component(other), videoPlayer(other.videoPlayer), OnVideoStart(other.OnVideoStart),
      OnVideoStop(other.OnVideoStop) {}

void VideoPlayerListener::Start() {
    if (!videoPlayer) videoPlayer = gameObject()->GetComponent<LocalVideoPlayer>();
    LocalVideoPlayer* player = videoPlayer.Get();
    if (!player) return;
    // The callbacks hold a checked reference, so a signal arriving after this component is gone
    // does nothing.
    engine::Ref<VideoPlayerListener> self(this);
    // Remembered apart from videoPlayer, which is public and may be pointed elsewhere before
    // OnDestroy disconnects.
    connected_ = player;
    startConnection_ = player->started.Connect([self] {
        if (self) self->OnVideoStart.Invoke();
    });
    stopConnection_ = player->loopPointReached.Connect([self] {
        if (self) self->OnVideoStop.Invoke();
    });
}

void VideoPlayerListener::OnDestroy() {
    if (LocalVideoPlayer* player = connected_.Get()) {
        player->started.Disconnect(startConnection_);
        player->loopPointReached.Disconnect(stopConnection_);
    }
}

} // namespace game
