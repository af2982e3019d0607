#pragma once
// Engine log: a thin facade over spdlog so that every module logs the same way and tests can
// silence or capture it.

#include <spdlog/spdlog.h>

#include <string_view>

namespace engine::debug {

/// Log levels, lowest first. Names match the command line's --log-level values.
enum class LogLevel { Trace, Debug, Info, Warn, Error, Off };

/// Sets the minimum level that is written.
void SetLogLevel(LogLevel level);
/// Parses "trace", "debug", "info", "warn", "error" or "off"; false when the text is none of them.
bool ParseLogLevel(std::string_view text, LogLevel& out);
/// The engine's logger (created on first use, writes to stderr).
spdlog::logger& Logger();

} // namespace engine::debug

#define ENGINE_LOG_TRACE(...) ::engine::debug::Logger().trace(__VA_ARGS__)
#define ENGINE_LOG_DEBUG(...) ::engine::debug::Logger().debug(__VA_ARGS__)
#define ENGINE_LOG_INFO(...) ::engine::debug::Logger().info(__VA_ARGS__)
#define ENGINE_LOG_WARN(...) ::engine::debug::Logger().warn(__VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::debug::Logger().error(__VA_ARGS__)
