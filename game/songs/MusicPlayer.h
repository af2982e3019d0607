#pragma once
// The song's audio during a game: an instrumental and a vocal source that start, pause, seek and
// change pitch together. The instrumental source's position is the song clock.
//
// Audio comes from the stage's clips when it carries them, else from the files
// "MusicData/" + file name (the song's GetInstFileName / GetVoiceFileName) in the data folder,
// else among the packaged resources. A file that cannot be found or decoded fires
// onLoadMusicError and the load is never reported as complete; the caller then leaves the game.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/records/Song.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class MapData;

/// Plays one song's instrumental and vocal tracks.
class MusicPlayer : public engine::Component {
public:
    ENGINE_COMPONENT(MusicPlayer)

    MusicPlayer() = default;
    /// A copy carries no sources, song or listeners: it makes its own sources when it wakes up.
    MusicPlayer(const MusicPlayer& other);
    ~MusicPlayer() override;

    /// Instrumental track; its time is the song clock.
    std::unique_ptr<engine::audio::AudioSource> instSource;
    /// Vocal track.
    std::unique_ptr<engine::audio::AudioSource> voiceSource;
    /// Fired once when the song's audio is ready.
    engine::Signal<> onLoadMusicCompleted;
    /// Fired (once per load) when an audio file cannot be found or decoded.
    engine::Signal<> onLoadMusicError;
    /// This player's own copy of the song being played; none before a load.
    std::optional<Song> song;
    /// onLoadMusicCompleted has been fired for the current load.
    bool isLoadReported = false;
    /// At least one clip was made from a file; Dispose releases such clips.
    bool isLoadedFromFiles = false;

    /// Without vocals: the instrumental clip is set. With vocals: both are and the load is not yet
    /// reported.
    virtual bool IsAudioLoaded() const;
    /// Fires onLoadMusicCompleted once the audio is loaded.
    virtual void OnSongLoadComplete();
    /// Pitch (speed and tone) of both sources.
    virtual void ChangePlaybackSpeed(float pitch);
    /// Volume of the vocal source when isVoice, else of the instrumental one.
    virtual void SetVolume(bool isVoice, float volume);
    /// Moves both sources (the vocal one only with vocals) to `seconds`.
    virtual void ChangeTime(float seconds);
    /// The song clock in seconds: the instrumental source's position, read once per frame, less
    /// the output latency while it plays.
    virtual float GetTime() const;
    /// Plays a player-chosen clip as the song's music, without vocals; reports loaded at once.
    virtual void LoadSongAudio(const Song& song, engine::audio::AudioClipPtr clip);
    /// Pauses both sources.
    virtual void Pause();
    /// Length of the instrumental clip in seconds; 0 without one.
    virtual float GetLength() const;
    /// Loads the song's audio from the stage's clips, or from its files (see the header note).
    virtual void LoadSongAudio(const Song& song, const MapData* mapData);
    /// Plays the instrumental source and, with vocals, the vocal one.
    virtual void Play();
    /// Plays both sources from the same output frame, chosen so that the song clock (GetTime)
    /// leaves its present position `delay` seconds of real time from now; at once when `delay` is
    /// not above 0. A start still waiting is moved; music already running is left alone.
    virtual void PlayScheduled(double delay);
    /// True while the song clock advances: the music plays and has left the position it started
    /// from. A scheduled start that has not come yet, or audio not yet heard, does not count.
    virtual bool IsClockRunning() const;

    /// The instrumental source.
    engine::audio::AudioSource* GetAudioSource() const { return instSource.get(); }
    /// Stops both sources and lets go of clips made from files (the stage's stay with the stage).
    void Dispose();

    /// Makes the two sources.
    void Awake() override;

protected:
    /// True when the current song has a vocal track.
    bool HasVocal() const { return song && song->hasVocal; }

private:
    void StartLoad(const Song& newSong);
    void ReportLoadError(const std::string& what);
    engine::Routine LoadStageClips(std::uint64_t load);
    engine::Routine LoadFile(bool voice, std::string fileName, std::uint64_t load);
    void ForgetCachedTime() { cachedFrame_ = -1; }

    std::uint64_t load_ = 0;
    bool errorReported_ = false;
    // The song clock runs once it has passed this reading (where the last start began).
    float clockStart_ = 0.0f;
    mutable std::int64_t cachedFrame_ = -1;
    mutable float cachedTime_ = 0.0f;
};

} // namespace game
