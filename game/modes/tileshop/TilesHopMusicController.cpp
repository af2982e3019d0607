/*
 * Hands out the chart's notes through two cursors over one list in time order: currentNoteIndex
 * for the track and currentOpNoteIndex for the opponent's side. Both mark notes in the same
 * isTaken flag, which is what keeps a note from being given twice. InitLevelData must have built
 * the chart before any note can be handed out. Once the audio is loaded, OnMusicLoaded fits the
 * song's range to it, and a delayed routine then resets the track and begins play.
 */
#include "game/modes/tileshop/TilesHopMusicController.h"

#include "engine/routine/Routine.h"
#include "game/core/analytics/GameLog.h"
#include "game/modes/tileshop/TilesHopGameManager.h"
#include "game/songs/MusicPlayer.h"

namespace game::TilesHop {

TilesHopLevelData* TilesHopMusicController::TilesData() const {
    // Gives null as well when levelData holds a chart of another type.
    return dynamic_cast<TilesHopLevelData*>(levelData.get());
}

std::vector<SectionNoteData>* TilesHopMusicController::Notes() const {
    TilesHopLevelData* data = TilesData();
    return data ? &data->listNotesData : nullptr;
}

void TilesHopMusicController::InitLevelData(Song& song) {
    auto chart = std::make_shared<TilesHopLevelData>();
    LoadChart(*chart, song);
    // The tile chart starts where the song's playable range does: earlier tiles are never placed.
    chart->startTime = song.startTime;
    // Must be set before UntakeAll, which reaches both the notes and the start time through
    // levelData.
    levelData = chart;
    // 200 notes give 200 * 150 / 400 = 75.
    maxNoteBonus = levelData->numNote * 150 / 400;
    UntakeAll();
}

void TilesHopMusicController::resetData() {
    canStartGame = true;
    canGenerateNextNote = true;
    // This cursor is the index the next scan starts at, so 0 means the first note.
    // currentNoteIndex instead names the last note passed, so its own start value is -1.
    currentOpNoteIndex = 0;
    UntakeAll();
    GameLog::Log("Reset music controller");
}

void TilesHopMusicController::UntakeAll() {
    currentNoteIndex = -1;
    std::vector<SectionNoteData>* notes = Notes();
    if (!notes) return;
    const float start = levelData->startTime;
    // Going backwards, the first note found before the start time is the last such note in the
    // list, and the check for a negative cursor keeps it. Notes at 1, 2 and 3 s with a start of
    // 2.5 s leave the cursor at index 1. The loop still runs to the front to clear the flags of
    // all notes.
    for (std::size_t i = notes->size(); i-- > 0;) {
        SectionNoteData& note = (*notes)[i];
        note.isTaken = false;
        note.isFocusHandled = false;
        if (currentNoteIndex < 0 && note.time < start) currentNoteIndex = static_cast<std::int32_t>(i);
    }
}

void TilesHopMusicController::SkipNoteToTime(float time) {
    std::vector<SectionNoteData>* notes = Notes();
    if (!notes) return;
    for (std::size_t i = 0; i < notes->size(); ++i) {
        SectionNoteData& note = (*notes)[i];
        if (note.isTaken || !(note.time < time)) continue;
        note.isTaken = true;
        // Ends on the last note newly taken, which may lie behind the old cursor. GetNextNote
        // passes over taken notes, so none comes out again.
        currentNoteIndex = static_cast<std::int32_t>(i);
    }
}

void TilesHopMusicController::OnMusicLoaded() {
    canStartGame = true;
    canGenerateNextNote = true;
    MusicPlayer* player = musicPlayer.Get();
    totalTimePlay = player ? player->GetLength() : 0.0f;
    // A range that does not fit the audio is cut down: with 90 s of music, a start of 95 becomes 0
    // and an end of 120 becomes 90.
    if (totalTimePlay <= currentSong.startTime) currentSong.startTime = 0;
    if (totalTimePlay < currentSong.endTime) currentSong.endTime = totalTimePlay;
    if (currentSong.startTime > 0) {
        PlayMusic();
        if (IMusicHost* host = Host()) host->SkipTime(currentSong.startTime);
        PauseMusic();
    }
    nextSongBeat = 0;
    nextIdleBeat = 0;
    StartCoroutine(ResetTrackLater());
}

engine::Routine TilesHopMusicController::ResetTrackLater() {
    co_await engine::Seconds{TRACK_RESET_DELAY};
    if (TilesHopGameManager* manager = TilesHopGameManager::ins.Get()) manager->InitGame();
    // The base start sequence begins play once the track is there to play on.
    if (IMusicHost* host = Host()) host->startGame(1);
}

SectionNoteData* TilesHopMusicController::GetNextNote(bool side) {
    std::vector<SectionNoteData>* notes = Notes();
    if (!notes) return nullptr;
    const auto count = static_cast<std::int32_t>(notes->size());
    // Also covers an empty chart, where the cursor -1 equals count - 1.
    if (currentNoteIndex >= count - 1) return nullptr;
    for (std::int32_t i = currentNoteIndex + 1; i < count; ++i) {
        SectionNoteData& note = (*notes)[static_cast<std::size_t>(i)];
        // Notes of the other side that are passed over stay untaken, so GetOpNoteByTime can still
        // find them. A later call here does not go back for them, as the cursor has moved on.
        if (note.mustHitSection != side || note.isTaken) continue;
        note.isTaken = true;
        currentNoteIndex = i;
        return &note;
    }
    return nullptr;
}

const SectionNoteData* TilesHopMusicController::GetNextNoteTemp(bool side) const {
    std::vector<SectionNoteData>* notes = Notes();
    if (!notes) return nullptr;
    const auto count = static_cast<std::int32_t>(notes->size());
    if (currentNoteIndex >= count - 1) return nullptr;
    // The same scan as GetNextNote, but cursor and flags stay as they are, so it can be repeated
    // freely.
    for (std::int32_t i = currentNoteIndex + 1; i < count; ++i) {
        const SectionNoteData& note = (*notes)[static_cast<std::size_t>(i)];
        if (note.mustHitSection == side && !note.isTaken) return &note;
    }
    return nullptr;
}

SectionNoteData* TilesHopMusicController::GetOpNoteByTime(float time, bool side) {
    std::vector<SectionNoteData>* notes = Notes();
    if (!notes) return nullptr;
    const auto count = static_cast<std::int32_t>(notes->size());
    if (currentOpNoteIndex > count - 1) return nullptr;
    for (std::int32_t i = std::max(0, currentOpNoteIndex); i < count; ++i) {
        SectionNoteData& note = (*notes)[static_cast<std::size_t>(i)];
        // The tiles are in time order: none after this one is due either.
        if (!(note.time < time)) break;
        // The sense of `side` is the reverse of GetNextNote's: passing true skips the must-hit
        // notes and takes the others.
        if (note.mustHitSection == side || note.isTaken) continue;
        currentOpNoteIndex = i;
        note.isTaken = true;
        return &note;
    }
    return nullptr;
}

} // namespace game::TilesHop
