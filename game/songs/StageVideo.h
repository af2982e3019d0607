#pragma once
// What the song's music player needs of a stage's video object: a stream that is prepared, then
// reports that it is ready to start (or that it failed to load), plays, pauses, seeks (reporting
// when the seek is done), and tells its time and length. The object itself lives in online/; the
// stage only knows this side of it.

#include "engine/core/Signal.h"

namespace game {

/// A stage video as the music player drives it.
class StageVideo {
public:
    virtual ~StageVideo() = default;

    /// Starts preparing the stream; onReadyToStart or onLoadError follows, in a later frame.
    virtual void PrepareStream() = 0;
    virtual void PlayVideo() = 0;
    virtual void PauseVideo() = 0;
    /// Moves to `seconds` of the video; onSeekCompleted follows once the frame is there.
    virtual void SeekVideo(double seconds) = 0;
    /// Seconds into the video.
    virtual double VideoTime() const = 0;
    /// Seconds of the whole video (0 before it is prepared).
    virtual double VideoLength() const = 0;
    virtual bool IsVideoPlaying() const = 0;
    virtual void SetVideoSpeed(float speed) = 0;
    /// Whether the video's own sound is heard (off while the song's audio plays beside it).
    virtual void SetVideoSound(bool on) = 0;
    /// Shows or hides the stream's loading indicator.
    virtual void SetLoadingIndicator(bool shown) = 0;

    engine::Signal<> onReadyToStart;
    engine::Signal<> onLoadError;
    engine::Signal<> onSeekCompleted;

    /// The part of the video that counts as the song, in whole seconds; endTime 0 runs to the end.
    int startTime = 0;
    int endTime = 0;
};

} // namespace game
