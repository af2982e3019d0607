#pragma once
// The song clock. It loads the chart of the song and difficulty, loads and starts the song's audio,
// hands out chart notes as the clock reaches them, ticks the beat for animated objects, lets the
// stage's characters sing the notes of a voice chart and tells the game when the song has ended.
// Its clock is the music player's instrumental position; the game owns the lead-in before the
// music starts and applies the latency offsets (GetNoteDueOffset). Mode variants subclass it.
//
// Set-up, in this order: Init (chart), then LoadMusic (audio); OnMusicLoaded starts the play.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/records/Song.h"
#include "game/songs/BPMTick.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/IMusicHost.h"
#include "game/songs/LevelData.h"
#include "game/songs/MusicPlayer.h"
#include "game/songs/MusicSongContext.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class MapData;

/// The song clock of a game.
class MusicController : public BPMTick {
public:
    ENGINE_COMPONENT(MusicController)

    /// The parsed chart of the song.
    std::shared_ptr<LevelData> levelData;
    /// The voice chart, only for stages whose characters sing.
    std::shared_ptr<LevelData> voiceData;
    /// Index in levelData->boxes of the next note to hand out.
    std::int32_t currentNoteIndex = 0;
    /// Carried for the mode variants.
    float currentSpeed = 0.0f;
    /// Note bonus collected.
    std::int32_t currentNoteBonus = 0;
    /// numNote × 150 / 400.
    std::int32_t maxNoteBonus = 0;
    /// 99999999 until Init, then 10.
    std::int32_t limitRound = 99999999;
    /// The audio is loaded and play may begin.
    bool canStartGame = false;
    /// Notes may still be handed out.
    bool canGenerateNextNote = true;
    /// Length of the loaded music, seconds.
    float totalTimePlay = 0.0f;
    /// The game's own copy of the song, with the playable range applied.
    Song currentSong;
    /// The player in use.
    engine::Ref<MusicPlayer> musicPlayer;
    /// Index of the next beat to tick while the music plays.
    std::int32_t nextSongBeat = 0;
    /// Index of the next beat to tick before the music plays.
    std::int32_t nextIdleBeat = 0;
    /// Game time at which the scene's clock started (the controller woke up).
    double sceneStartTime = 0.0;
    /// The values of the current play.
    MusicSongContext context;

    // Set-up ----------------------------------------------------------------------------------------
    /// Copies the song, applies its playable range, resets the play data, loads the chart and picks
    /// the music player. `host` (the game) must outlive the controller or be a component.
    virtual void Init(const Song& song, IMusicHost* host, const MusicSongContext& playContext);
    /// Sets the playable range of currentSong from the practice range, else from `song`.
    virtual void ApplySongTimeRange(const Song& song);
    /// Note cursor and bonus to 0, no start yet, notes may be handed out.
    virtual void resetData();
    /// Loads the chart (and the voice chart of a singing stage) for the song and difficulty.
    virtual void InitLevelData(Song& song);
    /// Loads the song's audio into the player: the play's custom clip, else the stage's or the
    /// song's files. The game passes currentSong, the copy Init prepared.
    virtual void LoadMusic(const Song& song);
    /// The audio is ready: fits the range to it, skips to the start and starts the play.
    virtual void OnMusicLoaded();
    /// Lets go of the player's events and its clips.
    void Dispose();

    // Clock and transport ---------------------------------------------------------------------------
    /// The song clock in seconds.
    virtual float GetCurrentTimePlay() const;
    /// Moves the music to `seconds`.
    virtual void SetTimePlayMusic(float seconds);
    /// Plays the music.
    virtual void PlayMusic();
    /// Plays the music so that the song clock leaves its present time `delay` seconds from now,
    /// to the output frame (at once when `delay` is not above 0).
    virtual void PlayMusicScheduled(double delay);
    /// True while the song clock advances (the music plays and has left its start position).
    virtual bool IsClockRunning() const;
    /// Pauses the music.
    virtual void PauseMusic();
    /// The audio is loaded and play may begin.
    virtual bool CanStartGame() const { return canStartGame; }
    /// Sets canStartGame.
    virtual void SetCanStartGame(bool value) { canStartGame = value; }
    /// Notes may still be handed out.
    virtual bool CanGenerateNextNote() const { return canGenerateNextNote; }
    /// Sets canGenerateNextNote (a seek or a revive that rewinds sets it again).
    virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
    /// A positive tempo that differs from the current one restarts the beat count.
    void ChangeBPM(int newBpm);
    /// Length of the loaded music.
    virtual float GetTotalTimePlay() const { return totalTimePlay; }
    /// False: the song plays from its own audio.
    virtual bool IsOnlineSong() const { return false; }
    /// Seconds between a note's chart time and the music time at which it reaches the line: the
    /// configured offsets plus (note delay + stage data offset) / 1000.
    float GetNoteDueOffset() const;
    /// The timing delay D for a note delay and a stage data offset (both ms): DEFAULT_TIME_OFFSET
    /// + MUSIC_TIME_OFFSET + (note delay + data offset) / 1000 seconds. The built-in songs' music is
    /// made with it, so that a note sounds when it reaches the line.
    static float TimingDelay(float noteDelayMs, float dataOffsetMs);

    // Notes -----------------------------------------------------------------------------------------
    /// The next note when it is due (start_time <= t): marked handed out, the cursor advances.
    /// Null otherwise. Points into levelData->boxes.
    virtual BoxBaseData* GetNextNote(float t);
    /// Hands out every note from the cursor that starts at or before t.
    virtual void SkipNoteToTime(float t);
    /// Marks exactly the notes at or before t as handed out, over the whole chart.
    virtual void DebugSeekNoteToTime(float t);
    /// The first note starting after t on a side (0 any, 1 opponent, 2 player); null for none.
    const BoxBaseData* GetNoteByTime(float t, int side) const;
    /// After the next note of a side, the first note of the other side; null when either is missing.
    const BoxBaseData* GetNextNoteSwap(float t, int side) const;
    /// Note objects one tag needs in a pool: 1 + the longest run of its notes (filter -1 any, 1 hold,
    /// 0 short) that each start within `window` seconds after the previous run note ends; at least 2.
    int GetMaxNoteByTag(const std::string& tag, int longFilter, float window) const;
    /// Stars for the share of the song played: 3 above 99 %, 2 above 60 %, 1 above 30 %.
    virtual int GetGameStarByNotePass(int notePass) const;

    // End of song -----------------------------------------------------------------------------------
    /// True (and the music paused) once the clock reaches the song's end less two frames and 0.1 s;
    /// stops handing out notes one second before that.
    virtual bool CheckEndSong();

    /// Starts the scene clock.
    void Awake() override;
    /// The per-frame step: beat ticks (song clock while the music plays, scene clock otherwise) and
    /// voice notes.
    void Update() override;
    /// Disposes the player's clips and events.
    void OnDestroy() override;

protected:
    /// The chart options of this play.
    ChartPlayOptions ChartOptions() const;
    /// Loads the song's chart at this play's difficulty into `chart` (OnChartMissing without one).
    void LoadChart(LevelData& chart, const Song& song);
    /// The game, or null once a component host is gone.
    IMusicHost* Host() const;
    /// The stage of the game, or null.
    MapData* Stage() const;
    /// Hands the voice notes due at t to the singing characters.
    void SingVoiceNotes(float t);

private:
    IMusicHost* host_ = nullptr;
    engine::Ref<engine::Component> hostComponent_;
    bool hostIsComponent_ = false;
    engine::Ref<MusicPlayer> connectedPlayer_;
    engine::SignalConnection loadedConnection_ = 0;
    engine::SignalConnection errorConnection_ = 0;
};

} // namespace game
