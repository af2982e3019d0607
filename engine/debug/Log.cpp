/*
 * Owns the single spdlog logger behind the engine's log macros and translates between the engine's
 * levels, their text names and spdlog's levels.
 */
#include "engine/debug/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <memory>

namespace engine::debug {

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        l->set_pattern("[%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

void SetLogLevel(LogLevel level) {
    // Indexed by LogLevel, so the order must match the enum. A plain cast would not do: Off is 5,
    // which spdlog uses for critical.
    static constexpr std::array<spdlog::level::level_enum, 6> map{spdlog::level::trace, spdlog::level::debug,
                                                                   spdlog::level::info,  spdlog::level::warn,
                                                                   spdlog::level::err,   spdlog::level::off};
    Logger().set_level(map[static_cast<size_t>(level)]);
}

// Matching is exact and case-sensitive, and out is untouched on failure. "warn" is found at index
// 3, which is LogLevel::Warn.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    static constexpr std::array<std::string_view, 6> names{"trace", "debug", "info", "warn", "error", "off"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            out = static_cast<LogLevel>(i);
            return true;
        }
    }
    return false;
}

} // namespace engine::debug
