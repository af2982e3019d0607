#pragma once
// The song clock of the character test: no audio plays (the character sings each touched note
// itself), so the clock is a plain count of frame time that the game starts, stops and moves. The
// song ends one second after its last note.

#include "game/songs/MusicController.h"

namespace game {

/// A song clock without audio.
class CharacterSimulatorMusicController : public MusicController {
public:
    ENGINE_COMPONENT(CharacterSimulatorMusicController)

    /// The clock, in song seconds.
    float playTime = 0.0f;
    /// The clock advances.
    bool isClockRunning = false;
    /// Where the song ends: the last note's end plus a second.
    float songEndTime = 1.0f;

    /// The base set-up, then the end time from the chart.
    void Init(const Song& song, IMusicHost* host, const MusicSongContext& playContext) override;
    /// Loads nothing: the song can start at once.
    void LoadMusic(const Song& song) override;
    float GetCurrentTimePlay() const override { return playTime; }
    void SetTimePlayMusic(float seconds) override { playTime = seconds; }
    void PlayMusic() override;
    /// Starts the clock `delay` seconds of game time from now (at once when not above 0).
    void PlayMusicScheduled(double delay) override;
    bool IsClockRunning() const override { return isClockRunning; }
    void PauseMusic() override;
    float GetTotalTimePlay() const override { return songEndTime; }
    /// True once the clock has passed the end time.
    bool CheckEndSong() override;
    /// Beat ticks on the clock, then the clock moves on by the frame time while it runs.
    void Update() override;

    /// The last note's start + its length + 1 s; 1 s for a chart without notes.
    static float ComputeEndTime(const LevelData* chart);

private:
    /// Seconds left before a scheduled start; below 0 when none is due.
    double startIn_ = -1.0;
};

} // namespace game
