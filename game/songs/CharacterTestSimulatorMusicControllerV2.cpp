#include "game/songs/CharacterTestSimulatorMusicControllerV2.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
// The first chart note starting after t (chart order); with `opponentOnly`, of the opponent's
// sections only.
const BoxBaseData* FirstNoteAfter(const LevelData* chart, float t, bool opponentOnly) {
    if (!chart) return nullptr;
    for (const BoxBaseData& note : chart->boxes)
        if (note.start_time > t && (!opponentOnly || !note.mustHitSection)) return &note;
    return nullptr;
}
} // namespace

PracticeExcerpt CharacterTestSimulatorMusicControllerV2::ChooseExcerpt(const LevelData* chart, float length,
                                                                       float window, float draw) {
    length = std::max(0.0f, length);
    window = std::max(0.0f, window);
    PracticeExcerpt excerpt;
    // A negative draw range would start the song before its beginning: a song that fits the window
    // plays whole.
    const float range = std::max(0.0f, length - window);
    if (range > 0.0f) {
        excerpt.start = std::clamp(draw, 0.0f, 1.0f) * range;
        if (const BoxBaseData* next = FirstNoteAfter(chart, excerpt.start, true))
            excerpt.start = next->start_time;
    }
    excerpt.end = excerpt.start + window;
    if (const BoxBaseData* next = FirstNoteAfter(chart, excerpt.end, false)) excerpt.end = next->start_time;
    excerpt.end = std::min(excerpt.end, length);
    return excerpt;
}

void CharacterTestSimulatorMusicControllerV2::OnMusicLoaded() {
    MusicPlayer* player = musicPlayer.Get();
    const float length = player ? player->GetLength() : 0.0f;
    totalTimePlay = length;
    const PracticeExcerpt excerpt = ChooseExcerpt(
        levelData.get(), length, GameConfig::CHARACTER_TEST_EXCERPT_TIME, engine::Random::Global().Value());
    // The game's own copy only: the catalogue's song keeps its full range.
    currentSong.startTime = excerpt.start;
    currentSong.endTime = excerpt.end;
    GameLog::Log("SongAudioLoadFinished");
    ENGINE_LOG_INFO("practice stretch :: {:.2f} -> {:.2f} of {:.2f} s", excerpt.start, excerpt.end, length);
    canStartGame = true;
    canGenerateNextNote = true;
    if (IMusicHost* host = Host()) {
        host->SkipTime(excerpt.start);
        host->startGame(1);
    }
    nextSongBeat = 0;
    nextIdleBeat = 0;
}

} // namespace game
