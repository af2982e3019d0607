#pragma once
// The game's audio outside the song itself: menu and stage music on one source (with fades and
// section loops), sound effects and voice clips on two small pools of reused sources, and the
// stored music, effect and voice volumes. The first instance lives for the whole run, so the menu
// music carries on across scene loads; later copies remove themselves before setting anything up.
//
// Clips asked for by name are packaged resources: folder + name, the folder being "Audio/" unless
// a caller gives another. Effects that are not packaged there fall back to the generated
// placeholder sounds (PlaceholderSounds.h).
//
// Index of sections (in the .cpp): creation and scene loads, music, section loop, effects and
// voices, pools, volumes and mute, stored values.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/audio/AudioChannel.h"
#include "game/core/objects/Singleton.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// Music, sound effects, voices and their volumes.
class AudioManager2 : public SingletonComponent<AudioManager2> {
public:
    ENGINE_COMPONENT(AudioManager2)

    /// Music volume of a fresh install, and of the settings' music switch turned on.
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.3f;
    /// Effect volume of a fresh install, and of the settings' effects switch turned on.
    static constexpr float DEFAULT_SFX_VOLUME = 0.5f;
    /// Voice volume of a fresh install.
    static constexpr float DEFAULT_VOICE_VOLUME = 0.5f;
    /// Length of each half of a music cross-fade, in unscaled seconds.
    static constexpr double FADE_SECONDS = 0.3;
    /// Wait after a menu scene has loaded before the menu music is resumed, in game seconds.
    static constexpr double MENU_MUSIC_RESUME_DELAY = 1.0;

    AudioManager2() = default;
    /// A copy carries no sources, clips or subscriptions; it sets itself up when it wakes.
    AudioManager2(const AudioManager2& other);
    ~AudioManager2() override;

    /// Sound-effect sources, oldest first; they are made as needed up to the cap and never removed.
    std::vector<std::unique_ptr<engine::audio::AudioSource>> audioSourcesSFX;
    /// Voice sources, likewise.
    std::vector<std::unique_ptr<engine::audio::AudioSource>> audioSourcesVoices;

    // --- Music ---
    /// Switches the music to `clip` (fading out and in when `fade`) and remembers it as the menu
    /// music to resume.
    virtual void PlayBGMusic(engine::audio::AudioClipPtr clip, bool fade);
    /// Loads "Audio/" + name and plays it with a fade; logs "Not found BGMusic: " + name when missing.
    virtual void PlayBGMusic(std::string_view name);
    /// Switches the music to `clip` like PlayBGMusic, without remembering it (stage and game-over music).
    virtual void PlayBGMusicTemp(engine::audio::AudioClipPtr clip, bool fade);
    /// Stops the music (and a fade or section loop running on it).
    virtual void StopBGM();
    /// Pauses the music.
    virtual void PauseBGM();
    /// Plays the music source again; resumes a pause.
    virtual void PlayBGM();
    /// True while the music source plays.
    bool IsPlayingBGM() const;
    /// The music source's clip, or null.
    engine::audio::AudioClipPtr GetBgmClip() const;
    /// Stores the loop flag and applies it to the music.
    virtual void SetBGMLoop(bool isLoop);
    /// Loops the section [loopStart, loopEnd] (clip seconds) of the playing music while the stored
    /// loop flag is set; without it the section plays once and the music then stops and lets go of
    /// its clip. Refuses (logged) an empty or negative section.
    void SetBGMLoop(bool isLoop, float loopStart, float loopEnd);

    // --- Effects and voices ---
    /// Plays `clip` once on a pooled effect source at the stored effect volume; `folder` is not used.
    /// A null clip logs "Not found" and plays nothing.
    void PlaySFX(const engine::audio::AudioClipPtr& clip, std::string_view folder = {});
    /// Loads folder + name ("Audio/" when folder is empty) and plays it once on a pooled effect source
    /// at `volume` when above 0, else at the stored effect volume. Logs "Not found" when missing.
    virtual void PlaySFX(std::string_view name, std::string_view folder = {}, float volume = -1.0f);
    /// Loads "Audio/" + name and plays it once on a pooled voice source at the stored voice volume.
    virtual void PlayVoiceClip(std::string_view name);
    /// A free effect source: the first one not playing, else a new one while under the cap, else the
    /// oldest one, stopped.
    virtual engine::audio::AudioSource* GetAudioSourceSFX();
    /// A free voice source, chosen like GetAudioSourceSFX over the voice pool.
    virtual engine::audio::AudioSource* GetAudioSourceVoice();
    /// Sets the effect pool's cap (at least 1).
    virtual void SetAudioSourceSFXMax(int max);
    /// Sets the voice pool's cap (at least 1).
    virtual void SetAudioSourceVoiceMax(int max);
    /// The effect pool's cap.
    int GetAudioSourceSFXMax() const { return sfxMax_; }
    /// The voice pool's cap.
    int GetAudioSourceVoiceMax() const { return voiceMax_; }

    // --- Volumes ---
    /// Stores `v` as the music, effect and voice volume and applies it.
    virtual void ChangeMasterVolume(float v);
    /// Stores `v` as the music volume and applies it to the music.
    virtual void ChangeBGMusicVolume(float v);
    /// Stores `v` as the effect volume and applies it to every effect source.
    virtual void ChangeSFXVolume(float v);
    /// Stores `v` as the voice volume and applies it to every voice source.
    virtual void ChangeVoiceVolume(float v);
    /// The settings' music switch: music volume DEFAULT_MUSIC_VOLUME or 0.
    virtual void MusicOn(bool on);
    /// The settings' effects switch: effect volume DEFAULT_SFX_VOLUME or 0.
    virtual void EffectOn(bool on);
    /// Muting stores the three volumes as 0 and keeps the levels they had; unmuting gives back the
    /// kept level of each volume still at 0 (the defaults when the mute came from an earlier run).
    virtual void Mute(bool mute);
    /// True when the three stored volumes are 0.
    virtual bool IsMute() const;

    // --- Stored values (preference store) ---
    /// Music volume ("MUSIC_VOLUME_KEY", default 0.3).
    static float musicVolume();
    /// Stores the music volume.
    static void musicVolume(float value);
    /// Effect volume ("SFX_VOLUME_KEY", default 0.5).
    static float sfxVolume();
    /// Stores the effect volume.
    static void sfxVolume(float value);
    /// Voice volume ("VOICES_VOLUME_KEY", default 0.5).
    static float voiceVolume();
    /// Stores the voice volume.
    static void voiceVolume(float value);
    /// The music loops ("BGM_ISLOOP_KEY": true when absent or exactly 1).
    static bool bgmISLOOP();
    /// Stores the loop flag as 1 or 0.
    static void bgmISLOOP(bool value);
    /// Stored master value ("ALL_SOUND_KEY", default 1); only kept here.
    static float AllSoundValue();
    /// Stores the master value.
    static void AllSoundValue(float value);

    /// The music source; null on a copy that removed itself.
    engine::audio::AudioSource* GetMusicSource() const { return musicSource_.get(); }

    /// Keeps the first instance; that one takes its music source, applies the stored volumes and
    /// follows scene loads to bring the menu music back.
    void Awake() override;
    /// Stops following scene loads.
    void OnDestroy() override;

private:
    struct KeptVolumes {
        float music;
        float sfx;
        float voice;
    };

    void SwitchMusic(engine::audio::AudioClipPtr clip, bool fade);
    void StopMusicRoutines();
    engine::Routine FadeMusic(engine::audio::AudioClipPtr clip);
    engine::Routine SectionLoop(float loopStart, float loopEnd);
    engine::Routine ResumeMenuMusic();
    void OnSceneLoaded(const engine::Scene& scene);
    engine::audio::AudioClipPtr LoadClip(std::string_view name, std::string_view folder,
                                         AudioChannel channel);
    engine::audio::AudioSource* FreeSource(std::vector<std::unique_ptr<engine::audio::AudioSource>>& pool,
                                           int max, float newVolume);
    static void PlayOnce(engine::audio::AudioSource& source, engine::audio::AudioClipPtr clip, float volume);

    std::unique_ptr<engine::audio::AudioSource> musicSource_;
    engine::audio::AudioClipPtr lastBackgroundClip_;
    int sfxMax_ = 6;
    int voiceMax_ = 6;
    engine::RoutineHandle fadeRoutine_;
    engine::RoutineHandle sectionLoopRoutine_;
    std::optional<KeptVolumes> keptVolumes_;
    engine::SignalConnection sceneLoaded_ = 0;
};

} // namespace game
