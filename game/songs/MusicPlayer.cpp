#include "game/songs/MusicPlayer.h"

#include "engine/audio/AudioService.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/core/analytics/GameLog.h"
#include "game/songs/MapData.h"
#include "game/songs/SongAudioFiles.h"

#include <algorithm>

namespace game {

namespace {

// A source position as the song clock shows it: float seconds, never below 0.
float ClockReading(double seconds) {
    return static_cast<float>(std::max(seconds, 0.0));
}

} // namespace

MusicPlayer::MusicPlayer(const MusicPlayer& other) : engine::Component(other) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::Awake() {
    auto& audio = engine::audio::AudioService::Get();
    instSource = audio.CreateSource();
    voiceSource = audio.CreateSource();
    GameLog::Log("Init audio source");
}

// ---------------------------------------------------------------------------------------------
// Loading

void MusicPlayer::StartLoad(const Song& newSong) {
    StopAllCoroutines();
    ++load_;
    song = newSong;
    isLoadReported = false;
    isLoadedFromFiles = false;
    errorReported_ = false;
    ForgetCachedTime();
    // Clips of an earlier load must not make this one look loaded.
    if (instSource) instSource->SetClip(nullptr);
    if (voiceSource) voiceSource->SetClip(nullptr);
}

void MusicPlayer::LoadSongAudio(const Song& newSong, const MapData* mapData) {
    StartLoad(newSong);
    if (mapData && mapData->musicInst) {
        if (instSource) instSource->SetClip(mapData->musicInst);
        if (song->hasVocal && !mapData->musicVoice) {
            // Waiting for a vocal clip the stage does not have would never end.
            ENGINE_LOG_WARN("stage of '{}' has no vocal clip; playing without vocals", song->id);
            song->hasVocal = false;
        }
        if (song->hasVocal) {
            if (voiceSource) voiceSource->SetClip(mapData->musicVoice);
        } else if (voiceSource) {
            voiceSource->Stop();
        }
        StartCoroutine(LoadStageClips(load_));
        return;
    }
    StartCoroutine(LoadFile(false, song->GetInstFileName(), load_));
    if (song->hasVocal) StartCoroutine(LoadFile(true, song->GetVoiceFileName(), load_));
}

void MusicPlayer::LoadSongAudio(const Song& newSong, engine::audio::AudioClipPtr clip) {
    StartLoad(newSong);
    song->hasVocal = false;
    if (!clip) {
        ReportLoadError("no clip given for " + song->id);
        return;
    }
    if (instSource) instSource->SetClip(std::move(clip));
    isLoadReported = true;
    onLoadMusicCompleted.Emit();
}

engine::Routine MusicPlayer::LoadStageClips(std::uint64_t load) {
    co_await engine::FixedStep{};
    if (load == load_) OnSongLoadComplete();
}

engine::Routine MusicPlayer::LoadFile(bool voice, std::string fileName, std::uint64_t load) {
    std::optional<std::filesystem::path> location = FindCachedSongAudio(fileName);
    if (!location) location = FindPackagedSongAudio(fileName);
    GameLog::Log("load from directory :: path :: " + (location ? location->string() : fileName));
    if (!location) {
        ReportLoadError("audio file " + fileName + " not found");
        co_return;
    }
    // The file is read on the next frame, as a finished request would hand it over.
    co_await engine::NextFrame{};
    if (load != load_) co_return;
    engine::audio::AudioClipPtr clip = engine::audio::AudioService::LoadMusic(*location);
    if (!clip) {
        ReportLoadError("audio file " + location->string() + " cannot be decoded");
        co_return;
    }
    engine::audio::AudioSource* source = voice ? voiceSource.get() : instSource.get();
    if (source) source->SetClip(std::move(clip));
    isLoadedFromFiles = true;
    OnSongLoadComplete();
}

void MusicPlayer::ReportLoadError(const std::string& what) {
    ENGINE_LOG_ERROR("music load failed: {}", what);
    if (errorReported_) return;
    errorReported_ = true;
    onLoadMusicError.Emit();
}

bool MusicPlayer::IsAudioLoaded() const {
    if (!song) return false;
    bool inst = instSource && instSource->Clip();
    if (!song->hasVocal) return inst;
    return inst && voiceSource && voiceSource->Clip() && !isLoadReported;
}

void MusicPlayer::OnSongLoadComplete() {
    GameLog::Log(std::string("Load song complete ") + (instSource && instSource->Clip() ? " audio 1 " : " ") +
                 (voiceSource && voiceSource->Clip() ? " audio 2" : ""));
    if (isLoadReported || errorReported_ || !IsAudioLoaded()) return;
    isLoadReported = true;
    onLoadMusicCompleted.Emit();
}

// ---------------------------------------------------------------------------------------------
// Transport

void MusicPlayer::Play() {
    if (!instSource || !instSource->Clip()) return;
    ForgetCachedTime();
    // Play restarts a playing source from 0 and resumes or starts any other where it stands.
    clockStart_ = instSource->IsPlaying() ? 0.0f : ClockReading(instSource->Time());
    instSource->Play();
    if (HasVocal() && voiceSource) voiceSource->Play();
}

void MusicPlayer::PlayScheduled(double delay) {
    if (!instSource || !instSource->Clip() || IsClockRunning()) return;
    if (!(delay > 0)) {
        // A start still waiting would be restarted from 0 by Play: hold it first.
        if (instSource->IsPlaying()) Pause();
        Play();
        return;
    }
    // A waiting start is moved from where it waits, not from 0.
    if (instSource->IsPlaying()) Pause();
    ForgetCachedTime();
    clockStart_ = ClockReading(instSource->Time());
    auto& audio = engine::audio::AudioService::Get();
    // The clock reads the output less its latency, so the first frame must be rendered that much
    // earlier to be heard on time. Both tracks share the frame, so they stay together to the sample.
    const double at = audio.DspTimeNow() + delay - audio.OutputLatency();
    instSource->PlayScheduled(at);
    if (HasVocal() && voiceSource) voiceSource->PlayScheduled(at);
}

bool MusicPlayer::IsClockRunning() const {
    return instSource && instSource->Clip() && instSource->IsPlaying() && GetTime() > clockStart_;
}

void MusicPlayer::Pause() {
    if (!song || !instSource) return;
    ForgetCachedTime();
    instSource->Pause();
    if (HasVocal() && voiceSource) voiceSource->Pause();
}

void MusicPlayer::ChangeTime(float seconds) {
    // Music that runs goes on running from the new time; music that waits or stands starts there.
    clockStart_ = IsClockRunning() ? -1.0f : ClockReading(seconds);
    ForgetCachedTime();
    if (instSource && instSource->Clip()) instSource->SetTime(seconds);
    if (HasVocal() && voiceSource && voiceSource->Clip()) voiceSource->SetTime(seconds);
}

float MusicPlayer::GetTime() const {
    if (!instSource) return 0.0f;
    const std::int64_t frame = engine::Time::frameCount();
    if (cachedFrame_ != frame) {
        double t = instSource->Time();
        if (instSource->IsPlaying()) t -= engine::audio::AudioService::Get().OutputLatency();
        cachedTime_ = ClockReading(t);
        cachedFrame_ = frame;
    }
    return cachedTime_;
}

float MusicPlayer::GetLength() const {
    const auto* clip = instSource ? instSource->Clip().get() : nullptr;
    return clip ? static_cast<float>(clip->Length()) : 0.0f;
}

void MusicPlayer::ChangePlaybackSpeed(float pitch) {
    if (instSource) instSource->SetPitch(pitch);
    if (voiceSource) voiceSource->SetPitch(pitch);
}

void MusicPlayer::SetVolume(bool isVoice, float volume) {
    engine::audio::AudioSource* source = isVoice ? voiceSource.get() : instSource.get();
    if (source) source->SetVolume(volume);
}

void MusicPlayer::Dispose() {
    if (!isLoadedFromFiles) return;
    for (auto* source : {instSource.get(), voiceSource.get()}) {
        if (!source || !source->Clip()) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
    ForgetCachedTime();
}

} // namespace game
