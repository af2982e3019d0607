#pragma once
// The music player of a stage that streams a music video. With the stage's video-only switch
// the song's own audio plays as usual and the video runs beside it, showing pictures only;
// otherwise the song's sound and clock are the video's. Either way the song waits for the stream,
// at most "TIMEYTLOAD" seconds. A stream that has not started by then, or that fails to load, lets
// a song with its own audio start without it; a song whose sound is the stream cannot play on a
// clock that stands still, so it takes the failed-load road (onLoadMusicError) instead.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/songs/MusicPlayer.h"

namespace game {

class StageVideo;

/// Music player over a stage's streamed video.
class MusicVideoPlayer : public MusicPlayer {
public:
    ENGINE_COMPONENT(MusicVideoPlayer)

    MusicVideoPlayer() = default;
    /// A copy drives no video of the original's.
    MusicVideoPlayer(const MusicVideoPlayer& other);
    ~MusicVideoPlayer() override;

    /// The stage's video object, or none.
    engine::Ref<engine::GameObject> videoPlayer;
    /// Notice shown when the stream did not start in time; may be none.
    engine::Ref<engine::GameObject> gLoadingError;
    /// The song's own audio plays; the video only shows pictures.
    bool useLocalAudio = false;
    /// The stream is ready, or the wait for it has been given up.
    bool isStreamReadyToStart = false;
    /// The last seek has completed.
    bool isVideoPlayerSeekComplete = false;
    /// The stream reported a load error.
    bool isStreamLoadError = false;
    /// Play has been called.
    bool isPlayed = false;

    bool IsAudioLoaded() const override;
    void ChangePlaybackSpeed(float speed) override;
    void SetVolume(bool isVoice, float volume) override;
    void ChangeTime(float seconds) override;
    float GetTime() const override;
    void LoadSongAudio(const Song& song, engine::audio::AudioClipPtr clip) override;
    void Pause() override;
    float GetLength() const override;
    /// Prepares the stage's stream (and the song's own audio with the video-only switch).
    void LoadSongAudio(const Song& song, const MapData* mapData) override;
    void Play() override;
    void PlayScheduled(double delay) override;
    bool IsClockRunning() const override;

    /// The stream is ready to start (a second report does nothing).
    void OnVideoReadyToStart();
    /// The stream's seek has completed.
    void OnSeekComplete();
    /// The stream failed to load.
    void OnVideoLoadError();

    void OnDestroy() override;

private:
    StageVideo* Video() const;
    void Disconnect();
    void GiveUpWaiting();
    engine::Routine CheckStreamError(std::uint64_t load);
    engine::Routine PlayWhenSeeked(std::uint64_t load);

    engine::Ref<engine::Component> videoComponent_;
    engine::SignalConnection readyConnection_ = 0, errorConnection_ = 0, seekConnection_ = 0;
    std::uint64_t streamLoad_ = 0;
};

} // namespace game
