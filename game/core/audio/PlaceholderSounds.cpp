/*
 * Finds an effect name by scanning a fixed table and returns the matching path as a string the
 * caller owns.
 */
#include "game/core/audio/PlaceholderSounds.h"

#include <array>
#include <utility>

namespace game {

namespace {
// The size is written out: a row added without raising it fails to compile, while raising it
// without a row leaves an empty pair.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> PLACEHOLDERS{{
    {"confirmMenu", "sounds/menu_confirm"},
    {"clickText", "sounds/click"},
    {"se_bt", "sounds/click"},
    {"se_bt_ok", "sounds/menu_confirm"},
    {"se_bt_cancel", "sounds/menu_back"},
    {"gameOverEnd", "sounds/menu_back"},
    {"missnote1", "sounds/miss"},
    {"cheeringppl", "sounds/menu_confirm"},
    {"intro1", "sounds/intro1"},
    {"intro2", "sounds/intro2"},
    {"intro3", "sounds/intro3"},
    {"intro4", "sounds/intro4"},
    {"pixelText", "sounds/voice_pixel"},
    {"voiceHero", "sounds/voice_hero"},
    {"voiceOpponent", "sounds/voice_opponent"},
    {"luckyStar", "sounds/intro4"},
    {"gachaDraw", "sounds/click"},
}};
} // namespace

std::optional<std::string> PlaceholderSoundPath(std::string_view name) {
    // Whole names are compared, so "se_bt" does not catch "se_bt_ok".
    for (const auto& [effect, path] : PLACEHOLDERS)
        if (effect == name) return std::string(path);
    return std::nullopt;
}

} // namespace game
