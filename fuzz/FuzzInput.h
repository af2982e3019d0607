#pragma once
// Shared by the fuzz targets: the input as text, and a quiet log (a fuzzer runs millions of
// inputs; every refused one would otherwise print a warning).

#include "engine/debug/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// The fuzzer's bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Turns the engine log off; call from LLVMFuzzerInitialize.
inline void QuietLog() {
    engine::debug::SetLogLevel(engine::debug::LogLevel::Off);
}

} // namespace fuzz
