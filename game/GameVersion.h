#pragma once

namespace game {
/// The game's version text, shown in settings and sent with analytics.
inline constexpr const char* GAME_VERSION = "0.1.0";
} // namespace game
