/*
 * Replaces audio playback with a counter, playTime, that Update advances by frame time. Init takes
 * the end from the chart, LoadMusic starts the game at once, and the play and pause calls only
 * switch the counter or arm a delayed start.
 */
#include "game/songs/CharacterSimulatorMusicController.h"

#include "engine/time/Time.h"
#include "game/core/analytics/GameLog.h"

#include <algorithm>
#include <cmath>

namespace game {

float CharacterSimulatorMusicController::ComputeEndTime(const LevelData* chart) {
    if (!chart || chart->boxes.empty()) return 1.0f;
    const BoxBaseData& last = chart->boxes.back();
    // Only the last box counts, so the chart must be in time order: start 10 and length 2 end the
    // song at 13.
    return std::max(0.0f, last.start_time + std::max(0.0f, last.length)) + 1.0f;
}

void CharacterSimulatorMusicController::Init(const Song& song, IMusicHost* host,
                                             const MusicSongContext& playContext) {
    // The base set-up comes first because the end time is read from levelData.
    MusicController::Init(song, host, playContext);
    songEndTime = ComputeEndTime(levelData.get());
    totalTimePlay = songEndTime;
}

void CharacterSimulatorMusicController::LoadMusic(const Song& /*song*/) {
    canStartGame = true;
    canGenerateNextNote = true;
    GameLog::Log("SongAudioLoadFinished");
    if (IMusicHost* host = Host()) host->startGame(1);
    nextSongBeat = 0;
    nextIdleBeat = 0;
}

void CharacterSimulatorMusicController::PlayMusic() {
    // Clearing the countdown keeps an earlier scheduled start from firing later.
    startIn_ = -1.0;
    isClockRunning = true;
}

void CharacterSimulatorMusicController::PlayMusicScheduled(double delay) {
    if (delay <= 0) {
        PlayMusic();
        return;
    }
    isClockRunning = false;
    startIn_ = delay;
}

void CharacterSimulatorMusicController::PauseMusic() {
    startIn_ = -1.0;
    isClockRunning = false;
}

bool CharacterSimulatorMusicController::CheckEndSong() {
    if (playTime <= songEndTime) return false;
    PauseMusic();
    return true;
}

void CharacterSimulatorMusicController::Update() {
    const float dt = engine::Time::deltaTime();
    if (startIn_ >= 0) {
        startIn_ -= dt;
        if (startIn_ <= 0) PlayMusic();
    }
    if (canStartGame && isClockRunning && RefreshTimePerBeat() &&
        playTime > timePerBeat * static_cast<float>(nextSongBeat)) {
        // At 120 bpm and playTime 1.7, floor(1.7 / 0.5) + 1 = 4, so the next tick comes after 2.0
        // s and skipped beats are not made up.
        nextSongBeat = static_cast<std::int32_t>(std::floor(playTime / timePerBeat)) + 1;
        TickAll(bpm);
    }
    if (isClockRunning) playTime += dt;
}

} // namespace game
