/*
 * Keeps an integer mark per intro address; a nonzero value reads as seen, and marking again writes
 * the same 1.
 */
#include "game/core/stores/GameIntroSeenData.h"

#include <string>

namespace game {
namespace {
std::string IntroKey(std::string_view introUrl) {
    return "gameintro-" + std::string(introUrl);
}
} // namespace

bool GameIntroSeenData::IsGameIntroSeen(std::string_view introUrl) const {
    return GetValue<std::int32_t>(IntroKey(introUrl), 0) != 0;
}

void GameIntroSeenData::MarkGameIntroSeen(std::string_view introUrl, int /*value*/) {
    SetValue(IntroKey(introUrl), std::int32_t{1});
}

} // namespace game
