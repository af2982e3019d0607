#include "game/core/audio/AudioManager2.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioService.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioKeys.h"
#include "game/core/audio/MenuMusicScenes.h"
#include "game/core/audio/PlaceholderSounds.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
using engine::audio::AudioClipPtr;
using engine::audio::AudioSource;

engine::store::PreferenceStore& Prefs() {
    return engine::store::PreferenceStore::Default();
}
} // namespace

AudioManager2::AudioManager2(const AudioManager2& other)
    : SingletonComponent<AudioManager2>(other), sfxMax_(other.sfxMax_), voiceMax_(other.voiceMax_) {}

AudioManager2::~AudioManager2() = default;

// ---------------------------------------------------------------------------------------------
// Creation and scene loads

void AudioManager2::Awake() {
    // A copy that is being removed must not grab sources or follow scene loads: it would keep
    // both until the end of the frame and leave a subscription to an object that is gone.
    if (!EnsureSingleInstance()) return;
    musicSource_ = engine::audio::AudioService::Get().CreateSource();
    // Applying the stored volumes also writes the defaults on a first run.
    ChangeBGMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    ChangeVoiceVolume(voiceVolume());
    engine::Ref<AudioManager2> self(this);
    sceneLoaded_ =
        engine::SceneManager::sceneLoaded().Connect([self](engine::Scene* scene, engine::LoadSceneMode) {
            if (AudioManager2* manager = self.Get(); manager && scene) manager->OnSceneLoaded(*scene);
        });
}

void AudioManager2::OnDestroy() {
    if (sceneLoaded_ != 0) engine::SceneManager::sceneLoaded().Disconnect(sceneLoaded_);
    sceneLoaded_ = 0;
}

void AudioManager2::OnSceneLoaded(const engine::Scene& scene) {
    if (!IsMenuMusicScene(scene.name())) return;
    StartCoroutine(ResumeMenuMusic());
}

engine::Routine AudioManager2::ResumeMenuMusic() {
    co_await engine::Seconds{MENU_MUSIC_RESUME_DELAY};
    if (!musicSource_ || musicSource_->IsPlaying() || !lastBackgroundClip_) co_return;
    musicSource_->SetClip(lastBackgroundClip_);
    musicSource_->SetVolume(musicVolume());
    musicSource_->SetLoop(bgmISLOOP());
    musicSource_->Play();
}

// ---------------------------------------------------------------------------------------------
// Music

void AudioManager2::PlayBGMusic(AudioClipPtr clip, bool fade) {
    if (clip) lastBackgroundClip_ = clip;
    SwitchMusic(std::move(clip), fade);
}

void AudioManager2::PlayBGMusic(std::string_view name) {
    AudioClipPtr clip = LoadClip(name, {}, AudioChannel::Background);
    if (!clip) {
        ENGINE_LOG_WARN("Not found BGMusic: {}", name);
        return;
    }
    PlayBGMusic(std::move(clip), true);
}

void AudioManager2::PlayBGMusicTemp(AudioClipPtr clip, bool fade) {
    SwitchMusic(std::move(clip), fade);
}

void AudioManager2::SwitchMusic(AudioClipPtr clip, bool fade) {
    if (!musicSource_) return;
    if (musicSource_->Clip() == clip && musicSource_->IsPlaying()) return;
    // Whatever ran for the previous switch would otherwise keep stepping the same source: an older
    // fade would put its own clip back, a section loop would seek the new music.
    StopMusicRoutines();
    if (fade) {
        fadeRoutine_ = StartCoroutine(FadeMusic(std::move(clip)));
        return;
    }
    musicSource_->SetClip(clip);
    if (!clip) return;
    musicSource_->SetVolume(musicVolume());
    musicSource_->SetLoop(bgmISLOOP());
    musicSource_->Play();
}

void AudioManager2::StopMusicRoutines() {
    if (fadeRoutine_) StopCoroutine(fadeRoutine_);
    if (sectionLoopRoutine_) StopCoroutine(sectionLoopRoutine_);
    fadeRoutine_ = {};
    sectionLoopRoutine_ = {};
}

// The level factor runs from 1 down to 0 over FADE_SECONDS, the clip changes, and it runs from 0 back
// up to 1. A fade that cuts another short starts from the level the music has reached, so the level
// never jumps.
engine::Routine AudioManager2::FadeMusic(AudioClipPtr clip) {
    AudioSource& source = *musicSource_;
    if (source.Clip()) {
        const float full = musicVolume();
        const double reached =
            full > 0.0f ? std::clamp(static_cast<double>(source.Volume()) / full, 0.0, 1.0) : 1.0;
        double t = FADE_SECONDS * reached;
        while (t > 0.0) {
            source.SetVolume(static_cast<float>(t / FADE_SECONDS) * musicVolume());
            t -= engine::Time::unscaledDeltaTime();
            co_await engine::NextFrame{};
        }
    }
    source.SetClip(clip);
    if (!clip) {
        source.Stop();
        co_return;
    }
    double t = 0.0;
    if (!source.IsPlaying()) source.Play();
    while (t < FADE_SECONDS) {
        source.SetVolume(static_cast<float>(t / FADE_SECONDS) * musicVolume());
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    source.SetVolume(musicVolume());
    source.SetLoop(bgmISLOOP());
}

void AudioManager2::StopBGM() {
    StopMusicRoutines();
    if (musicSource_) musicSource_->Stop();
}

void AudioManager2::PauseBGM() {
    if (musicSource_) musicSource_->Pause();
}

void AudioManager2::PlayBGM() {
    if (musicSource_) musicSource_->Play();
}

bool AudioManager2::IsPlayingBGM() const {
    return musicSource_ && musicSource_->IsPlaying();
}

AudioClipPtr AudioManager2::GetBgmClip() const {
    return musicSource_ ? musicSource_->Clip() : nullptr;
}

void AudioManager2::SetBGMLoop(bool isLoop) {
    bgmISLOOP(isLoop);
    if (musicSource_) musicSource_->SetLoop(isLoop);
}

// ---------------------------------------------------------------------------------------------
// Section loop

void AudioManager2::SetBGMLoop(bool isLoop, float loopStart, float loopEnd) {
    // Written as "not greater" so that a section with a NaN bound is refused too.
    if (!(loopEnd > loopStart)) {
        ENGINE_LOG_ERROR("Loop end time must be bigger than loop start time");
        return;
    }
    if (loopStart < 0.0f || loopEnd < 0.0f) {
        ENGINE_LOG_ERROR("Loop time must be bigger than 0");
        return;
    }
    if (const AudioClipPtr clip = GetBgmClip(); clip && IsPlayingBGM()) {
        const double length = clip->Length();
        if (length < loopStart || length < loopEnd)
            ENGINE_LOG_ERROR("Loop time must be bigger than audio clip length");
    }
    if (sectionLoopRoutine_) StopCoroutine(sectionLoopRoutine_);
    bgmISLOOP(isLoop);
    sectionLoopRoutine_ = StartCoroutine(SectionLoop(loopStart, loopEnd));
}

// Each pass seeks to the section's start and waits its length. The last pass (loop flag off) lets
// the source's scheduled end stop the music exactly at the section's end; the source is not played
// again afterwards, as playing would cancel that end.
engine::Routine AudioManager2::SectionLoop(float loopStart, float loopEnd) {
    const double section = static_cast<double>(loopEnd) - loopStart;
    while (IsPlayingBGM()) {
        AudioSource& source = *musicSource_;
        const bool loop = bgmISLOOP();
        source.SetLoop(loop);
        source.SetTime(loopStart);
        if (!loop && source.Pitch() > 0.0f) {
            source.SetScheduledEndTime(engine::audio::AudioService::Get().DspTime() +
                                       section / source.Pitch());
        }
        co_await engine::Seconds{section};
        if (!bgmISLOOP()) {
            if (musicSource_) {
                musicSource_->Stop();
                musicSource_->SetClip(nullptr);
            }
            break;
        }
    }
    sectionLoopRoutine_ = {};
}

// ---------------------------------------------------------------------------------------------
// Effects and voices

AudioClipPtr AudioManager2::LoadClip(std::string_view name, std::string_view folder, AudioChannel channel) {
    if (name.empty()) return nullptr;
    engine::audio::RegisterAudioClipLoader();
    const std::string path =
        std::string(folder.empty() ? AudioKeys::FolderOf(channel) : folder) + std::string(name);
    if (engine::res::Resources::FindFile(path, engine::audio::AudioClipExtensions()))
        return engine::res::Resources::Load<engine::audio::AudioClip>(path);
    if (channel == AudioChannel::SFX) {
        if (std::optional<std::string> placeholder = PlaceholderSoundPath(name))
            return engine::res::Resources::Load<engine::audio::AudioClip>(*placeholder);
    }
    return nullptr;
}

void AudioManager2::PlayOnce(AudioSource& source, AudioClipPtr clip, float volume) {
    // Stopping first rewinds a source whose last clip ended, so the new one starts at its beginning.
    source.Stop();
    source.SetClip(std::move(clip));
    source.SetLoop(false);
    source.SetVolume(volume);
    source.Play();
}

void AudioManager2::PlaySFX(const AudioClipPtr& clip, std::string_view /*folder*/) {
    if (!clip) {
        ENGINE_LOG_WARN("Not found");
        return;
    }
    if (AudioSource* source = GetAudioSourceSFX()) PlayOnce(*source, clip, sfxVolume());
}

void AudioManager2::PlaySFX(std::string_view name, std::string_view folder, float volume) {
    AudioClipPtr clip = LoadClip(name, folder, AudioChannel::SFX);
    if (!clip) {
        ENGINE_LOG_WARN("Not found {}{}", folder.empty() ? AudioKeys::SFX_FOLDER : folder, name);
        return;
    }
    if (AudioSource* source = GetAudioSourceSFX())
        PlayOnce(*source, std::move(clip), volume > 0.0f ? volume : sfxVolume());
}

void AudioManager2::PlayVoiceClip(std::string_view name) {
    AudioClipPtr clip = LoadClip(name, {}, AudioChannel::Voice);
    if (!clip) {
        ENGINE_LOG_WARN("Not found {}{}", AudioKeys::VOICE_FOLDER, name);
        return;
    }
    if (AudioSource* source = GetAudioSourceVoice()) PlayOnce(*source, std::move(clip), voiceVolume());
}

// ---------------------------------------------------------------------------------------------
// Pools

AudioSource* AudioManager2::FreeSource(std::vector<std::unique_ptr<AudioSource>>& pool, int max,
                                       float newVolume) {
    for (auto& source : pool)
        if (!source->IsPlaying()) return source.get();
    if (!pool.empty() && static_cast<int>(pool.size()) >= max) {
        // Every source is busy and the pool is full: the oldest sound is cut.
        pool.front()->Stop();
        return pool.front().get();
    }
    pool.push_back(engine::audio::AudioService::Get().CreateSource());
    pool.back()->SetVolume(newVolume);
    return pool.back().get();
}

AudioSource* AudioManager2::GetAudioSourceSFX() {
    return FreeSource(audioSourcesSFX, sfxMax_, sfxVolume());
}

AudioSource* AudioManager2::GetAudioSourceVoice() {
    return FreeSource(audioSourcesVoices, voiceMax_, voiceVolume());
}

void AudioManager2::SetAudioSourceSFXMax(int max) {
    if (max < 1) ENGINE_LOG_WARN("effect pool cap {} raised to 1", max);
    sfxMax_ = std::max(max, 1);
}

void AudioManager2::SetAudioSourceVoiceMax(int max) {
    if (max < 1) ENGINE_LOG_WARN("voice pool cap {} raised to 1", max);
    voiceMax_ = std::max(max, 1);
}

// ---------------------------------------------------------------------------------------------
// Volumes and mute

void AudioManager2::ChangeMasterVolume(float v) {
    ChangeBGMusicVolume(v);
    ChangeSFXVolume(v);
    ChangeVoiceVolume(v);
}

void AudioManager2::ChangeBGMusicVolume(float v) {
    musicVolume(v);
    if (musicSource_) musicSource_->SetVolume(musicVolume());
}

void AudioManager2::ChangeSFXVolume(float v) {
    sfxVolume(v);
    for (auto& source : audioSourcesSFX) source->SetVolume(v);
}

void AudioManager2::ChangeVoiceVolume(float v) {
    voiceVolume(v);
    for (auto& source : audioSourcesVoices) source->SetVolume(v);
}

void AudioManager2::MusicOn(bool on) {
    ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VOLUME : 0.0f);
}

void AudioManager2::EffectOn(bool on) {
    ChangeSFXVolume(on ? DEFAULT_SFX_VOLUME : 0.0f);
}

// Storing 0 keeps a mute across restarts; the levels before it are kept here so that unmuting can
// give them back instead of the zeros.
void AudioManager2::Mute(bool mute) {
    if (mute) {
        if (!IsMute()) keptVolumes_ = KeptVolumes{musicVolume(), sfxVolume(), voiceVolume()};
        ChangeMasterVolume(0.0f);
        return;
    }
    if (!keptVolumes_) {
        if (!IsMute()) {
            ChangeBGMusicVolume(musicVolume());
            ChangeSFXVolume(sfxVolume());
            ChangeVoiceVolume(voiceVolume());
            return;
        }
        // Muted in an earlier run: the levels from before are gone, so the defaults come back.
        keptVolumes_ = KeptVolumes{DEFAULT_MUSIC_VOLUME, DEFAULT_SFX_VOLUME, DEFAULT_VOICE_VOLUME};
    }
    const KeptVolumes kept = *keptVolumes_;
    keptVolumes_.reset();
    // A volume the player raised while muted stays where it is.
    ChangeBGMusicVolume(musicVolume() == 0.0f ? kept.music : musicVolume());
    ChangeSFXVolume(sfxVolume() == 0.0f ? kept.sfx : sfxVolume());
    ChangeVoiceVolume(voiceVolume() == 0.0f ? kept.voice : voiceVolume());
}

bool AudioManager2::IsMute() const {
    return musicVolume() == 0.0f && sfxVolume() == 0.0f && voiceVolume() == 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Stored values

float AudioManager2::musicVolume() {
    return Prefs().GetFloat(AudioKeys::MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VOLUME);
}

void AudioManager2::musicVolume(float value) {
    Prefs().SetFloat(AudioKeys::MUSIC_VOLUME_KEY, value);
}

float AudioManager2::sfxVolume() {
    return Prefs().GetFloat(AudioKeys::SFX_VOLUME_KEY, DEFAULT_SFX_VOLUME);
}

void AudioManager2::sfxVolume(float value) {
    Prefs().SetFloat(AudioKeys::SFX_VOLUME_KEY, value);
}

float AudioManager2::voiceVolume() {
    return Prefs().GetFloat(AudioKeys::VOICES_VOLUME_KEY, DEFAULT_VOICE_VOLUME);
}

void AudioManager2::voiceVolume(float value) {
    Prefs().SetFloat(AudioKeys::VOICES_VOLUME_KEY, value);
}

bool AudioManager2::bgmISLOOP() {
    return Prefs().GetFloat(AudioKeys::BGM_ISLOOP_KEY, 1.0f) == 1.0f;
}

void AudioManager2::bgmISLOOP(bool value) {
    Prefs().SetFloat(AudioKeys::BGM_ISLOOP_KEY, value ? 1.0f : 0.0f);
}

float AudioManager2::AllSoundValue() {
    return Prefs().GetFloat(AudioKeys::ALL_SOUND_KEY, 1.0f);
}

void AudioManager2::AllSoundValue(float value) {
    Prefs().SetFloat(AudioKeys::ALL_SOUND_KEY, value);
}

} // namespace game
