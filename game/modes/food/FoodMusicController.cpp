#include "game/modes/food/FoodMusicController.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"

#include <algorithm>

namespace game {

namespace {
constexpr int ANY_SIDE = 0;
constexpr int PLAYER_SIDE = 2;
} // namespace

void FoodMusicController::Init(const Song& song, IMusicHost* host, const MusicSongContext& playContext) {
    // A practice range chosen in free play has no meaning for an excerpt.
    MusicSongContext context = playContext;
    context.startTimeCustom = 0;
    context.endTimeCustom = 0;
    MusicController::Init(song, host, context);
}

void FoodMusicController::ChooseStretch(float length, float drawn, float window) {
    float start = drawn;
    // A player note after the drawn time: begin where the opponent takes over after it.
    if (GetNoteByTime(start, PLAYER_SIDE))
        if (const BoxBaseData* swap = GetNextNoteSwap(start, PLAYER_SIDE)) start = swap->start_time;
    float end = start + window;
    if (const BoxBaseData* swap = GetNextNoteSwap(end, ANY_SIDE)) end = swap->start_time;
    currentSong.startTime = start;
    currentSong.endTime = std::min(end, length);
}

void FoodMusicController::OnMusicLoaded() {
    MusicPlayer* player = musicPlayer.Get();
    const float length = player ? player->GetLength() : 0.0f;
    const float window = GameConfig::FOOD_MODE_EXCERPT_TIME;
    const float drawn = engine::Random::Global().Range(0.0f, std::max(0.0f, length - window));
    ChooseStretch(length, drawn, window);
    ENGINE_LOG_INFO("food: excerpt {:.2f}..{:.2f} of {:.2f} s", currentSong.startTime, currentSong.endTime,
                    length);
    MusicController::OnMusicLoaded();
}

} // namespace game
