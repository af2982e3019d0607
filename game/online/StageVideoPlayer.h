#pragma once
// A stage's background video, streamed while the song plays: what the game reads and writes of it,
// whether a preload has made it ready, whether it failed, whether it has been played, and its
// length. A preload may never become ready; callers bound their waits.

#include "engine/core/Component.h"

namespace game {

/// A stage video player.
class StageVideoPlayer : public engine::Component {
public:
    ENGINE_COMPONENT(StageVideoPlayer)

    /// Length of the video in seconds.
    float length = 0.0f;
    /// The preload has reached the first frame and its seek is done.
    bool isPrepared = false;
    /// The video could not be loaded.
    bool hasError = false;
    /// The video has been played at least once.
    bool isPlayed = false;
    /// The video is playing now.
    bool isPlaying = false;

    /// Asks for the first frame (clears the ready and error flags).
    void Prepare();
    /// Ready to start and seeked.
    bool IsReadyToStart() const { return isPrepared; }
    /// Plays (and marks the video played).
    void Play();
    /// Pauses.
    void Pause();
};

} // namespace game
