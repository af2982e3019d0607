#pragma once
// What the home intro needs of a video player: an address with start and end times, a preload, play
// and pause, the length, and three states (ready to start, seek complete, load error). The game's
// player decodes a local file; tests use a clock-only one.

#include "engine/core/Component.h"

#include <string>

namespace game {

/// A video player the intro controller drives.
class IntroVideoPlayer : public engine::Component {
public:
    /// The video to play: its address and where playback starts and ends, in seconds (an end of 0
    /// or less plays to the end of the file).
    virtual void SetVideo(const std::string& url, int startTime, int endTime) = 0;
    /// Opens the video and prepares its first frame.
    virtual void Preload() = 0;
    /// Plays from where it stands.
    virtual void Play() = 0;
    /// Pauses.
    virtual void Pause() = 0;
    /// Seconds from the start time to the end (known once preloaded).
    virtual float Length() const = 0;
    /// The first frame is ready.
    virtual bool IsReadyToStart() const = 0;
    /// The seek to the start time is done.
    virtual bool IsSeekCompleted() const = 0;
    /// The video could not be opened or decoded.
    virtual bool HasLoadError() const = 0;
};

} // namespace game
