/*
 * Runs a stage's streamed video beside the base player and makes the song wait for it. The
 * useLocalAudio flag, set by a stage load, routes transport calls either to MusicPlayer and the
 * video together or to the video alone, which then supplies time and length too. A load connects
 * the video's signals, prepares the stream and starts a timeout; readiness, an error or the
 * timeout ends the wait. Starting through Play also waits for the last seek to finish. streamLoad_
 * numbers the loads, so a coroutine left from an earlier one ends without acting.
 */
#include "game/songs/MusicVideoPlayer.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/songs/MapData.h"
#include "game/songs/StageVideo.h"

namespace game {

// Video references, signal connections and wait flags start at their defaults, so the copy needs a
// load of its own.
MusicVideoPlayer::MusicVideoPlayer(const MusicVideoPlayer& other)
    : MusicPlayer(other), gLoadingError(other.gLoadingError), useLocalAudio(other.useLocalAudio) {}

MusicVideoPlayer::~MusicVideoPlayer() = default;

StageVideo* MusicVideoPlayer::Video() const {
    engine::Component* component = videoComponent_.Get();
    return component ? dynamic_cast<StageVideo*>(component) : nullptr;
}

void MusicVideoPlayer::Disconnect() {
    if (StageVideo* video = Video()) {
        video->onReadyToStart.Disconnect(readyConnection_);
        video->onLoadError.Disconnect(errorConnection_);
        video->onSeekCompleted.Disconnect(seekConnection_);
    }
    readyConnection_ = errorConnection_ = seekConnection_ = 0;
}

void MusicVideoPlayer::OnDestroy() {
    Disconnect();
}

// ---------------------------------------------------------------------------------------------
// Loading

void MusicVideoPlayer::LoadSongAudio(const Song& newSong, const MapData* mapData) {
    // Must come before videoComponent_ is replaced: the connection ids belong to the previous
    // video, which Video() could no longer find.
    Disconnect();
    ++streamLoad_;
    isStreamReadyToStart = isVideoPlayerSeekComplete = isStreamLoadError = isPlayed = false;
    useLocalAudio = mapData && mapData->isYoutubeVideoOnly;
    if (!useLocalAudio) song = newSong; // the stream is the sound: no clips of the song's own
    // The base load stops this component's coroutines, so it has to run before the stream timeout
    // is started below.
    if (useLocalAudio) MusicPlayer::LoadSongAudio(newSong, mapData);
    videoPlayer = mapData ? mapData->videoPlayer : engine::Ref<engine::GameObject>{};
    StageVideo* video = nullptr;
    if (engine::GameObject* object = videoPlayer.Get())
        if ((video = object->GetComponent<StageVideo>()))
            videoComponent_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(video));
    if (!video) {
        // No stream to wait for: a song with its own audio plays as usual, one without has none.
        ENGINE_LOG_WARN("stage video: the stage's video object has no player");
        isStreamReadyToStart = isVideoPlayerSeekComplete = true;
        if (useLocalAudio)
            OnSongLoadComplete();
        else
            onLoadMusicError.Emit();
        return;
    }
    engine::Ref<MusicVideoPlayer> self(this);
    readyConnection_ = video->onReadyToStart.Connect([self] {
        if (self) self->OnVideoReadyToStart();
    });
    errorConnection_ = video->onLoadError.Connect([self] {
        if (self) self->OnVideoLoadError();
    });
    seekConnection_ = video->onSeekCompleted.Connect([self] {
        if (self) self->OnSeekComplete();
    });
    // With the song's own audio the video is pictures only.
    video->SetVideoSound(!useLocalAudio);
    video->PrepareStream();
    StartCoroutine(CheckStreamError(streamLoad_));
}

void MusicVideoPlayer::OnVideoReadyToStart() {
    if (isStreamReadyToStart) return;
    GameLog::Log("OnVideoReadyToStart");
    ENGINE_LOG_INFO("stage video: ready to start");
    isStreamReadyToStart = true;
    // Song time 0 is startTime in the video, so this begins a seek that Play will wait for.
    ChangeTime(0);
    // Reports only if the song's own clips are set too; if a file arrives later, LoadFile makes
    // this call again.
    OnSongLoadComplete();
}

void MusicVideoPlayer::OnSeekComplete() {
    GameLog::Log("OnSeekComplete");
    isVideoPlayerSeekComplete = true;
    if (engine::GameObject* notice = gLoadingError.Get()) notice->SetActive(false);
}

void MusicVideoPlayer::OnVideoLoadError() {
    // Ignored once the wait is over, so GiveUpWaiting runs at most once per load.
    if (isStreamReadyToStart) return;
    ENGINE_LOG_WARN("stage video: the stream failed to load");
    isStreamLoadError = true;
    GiveUpWaiting();
}

void MusicVideoPlayer::GiveUpWaiting() {
    // The first flag lets IsAudioLoaded pass and turns a late ready signal away; the second keeps
    // PlayWhenSeeked from looping forever on a seek that may not finish.
    isStreamReadyToStart = isVideoPlayerSeekComplete = true;
    if (StageVideo* video = Video()) video->SetLoadingIndicator(false);
    if (engine::GameObject* notice = gLoadingError.Get()) notice->SetActive(true);
    if (useLocalAudio) {
        OnSongLoadComplete();
        return;
    }
    // The stream was the song's clock: without it the song would wait forever on a time of 0.
    ENGINE_LOG_WARN("stage video: no stream and no audio of the song's own; the song cannot play");
    onLoadMusicError.Emit();
}

engine::Routine MusicVideoPlayer::CheckStreamError(std::uint64_t load) {
    co_await engine::RealSeconds{GameConfig::TIME_VIDEO_LOAD};
    if (load != streamLoad_) co_return;
    const StageVideo* video = Video();
    if ((video && video->IsVideoPlaying()) || isStreamReadyToStart) co_return;
    ENGINE_LOG_WARN("stage video: not ready after {} s; the song starts without it",
                    GameConfig::TIME_VIDEO_LOAD);
    GiveUpWaiting();
}

// ---------------------------------------------------------------------------------------------
// Transport

bool MusicVideoPlayer::IsAudioLoaded() const {
    if (!isStreamReadyToStart) return false;
    return useLocalAudio ? MusicPlayer::IsAudioLoaded() : true;
}

void MusicVideoPlayer::ChangePlaybackSpeed(float speed) {
    if (useLocalAudio) MusicPlayer::ChangePlaybackSpeed(speed);
    if (StageVideo* video = Video()) video->SetVideoSpeed(speed);
}

void MusicVideoPlayer::SetVolume(bool isVoice, float volume) {
    if (useLocalAudio) MusicPlayer::SetVolume(isVoice, volume);
}

void MusicVideoPlayer::ChangeTime(float seconds) {
    // Cleared before the seek is requested, so a completion signalled during the request is not
    // overwritten. Without a video no signal will come, and the flag is set again at once.
    isVideoPlayerSeekComplete = false;
    if (useLocalAudio) MusicPlayer::ChangeTime(seconds);
    if (StageVideo* video = Video())
        video->SeekVideo(video->startTime + static_cast<double>(seconds));
    else
        isVideoPlayerSeekComplete = true;
}

// Reverses the offset of ChangeTime: with startTime 10, a video at 12.5 reads 2.5. Unlike the base
// clock it is not held at 0, so a video standing before startTime gives a negative time.
float MusicVideoPlayer::GetTime() const {
    if (useLocalAudio) return MusicPlayer::GetTime();
    const StageVideo* video = Video();
    return video ? static_cast<float>(video->VideoTime() - video->startTime) : 0.0f;
}

void MusicVideoPlayer::LoadSongAudio(const Song& newSong, engine::audio::AudioClipPtr clip) {
    if (useLocalAudio) MusicPlayer::LoadSongAudio(newSong, std::move(clip));
}

void MusicVideoPlayer::Pause() {
    if (useLocalAudio) MusicPlayer::Pause();
    if (StageVideo* video = Video()) video->PauseVideo();
}

float MusicVideoPlayer::GetLength() const {
    if (useLocalAudio) return MusicPlayer::GetLength();
    const StageVideo* video = Video();
    if (!video) return 0.0f;
    const double length = video->VideoLength();
    // An endTime above 0 counts only if the video reaches past it: startTime 10, endTime 130 and
    // length 200 give 120, while endTime 0 gives 190.
    if (video->endTime > 0 && length > video->endTime)
        return static_cast<float>(video->endTime - video->startTime);
    return static_cast<float>(length - video->startTime);
}

void MusicVideoPlayer::Play() {
    gameObject()->SetActive(true);
    isPlayed = true;
    StartCoroutine(PlayWhenSeeked(streamLoad_));
}

void MusicVideoPlayer::PlayScheduled(double delay) {
    // The stream starts when its seek is done; it cannot be put on the mixer's clock.
    if (useLocalAudio) {
        MusicPlayer::PlayScheduled(delay);
        // The delay moves only the audio; the video is told to play at once, without waiting for
        // its seek.
        if (StageVideo* video = Video()) video->PlayVideo();
        return;
    }
    if (!IsClockRunning()) Play();
}

bool MusicVideoPlayer::IsClockRunning() const {
    // The base version calls the virtual GetTime, which leads back to MusicPlayer::GetTime while
    // useLocalAudio is set.
    if (useLocalAudio) return MusicPlayer::IsClockRunning();
    const StageVideo* video = Video();
    return video && video->IsVideoPlaying() && isVideoPlayerSeekComplete;
}

engine::Routine MusicVideoPlayer::PlayWhenSeeked(std::uint64_t load) {
    while (!isVideoPlayerSeekComplete) co_await engine::NextFrame{};
    // Tested after the wait because a new load clears the seek flag, and the loop may then have
    // ended on the newer video's seek.
    if (load != streamLoad_) co_return;
    if (useLocalAudio) MusicPlayer::Play();
    if (StageVideo* video = Video()) video->PlayVideo();
}

} // namespace game
