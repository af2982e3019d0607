/*
 * Holds one process-wide level and a counter that moves with each real change, so whoever kept an
 * older count can tell that its sampling is out of date.
 */
#include "engine/gfx/RenderQuality.h"

#include "engine/debug/Log.h"

#include <algorithm>

namespace engine::gfx {

namespace {
struct State {
    int level = RenderQuality::DEFAULT_LEVEL;
    std::uint64_t generation = 0;
};
State& TheState() {
    static State state;
    return state;
}
const std::vector<std::string> kNames = {"Low", "Medium", "High"};
} // namespace

const std::vector<std::string>& RenderQuality::LevelNames() {
    return kNames;
}

int RenderQuality::Level() {
    return TheState().level;
}

void RenderQuality::SetLevel(int index) {
    const int last = static_cast<int>(kNames.size()) - 1;
    // With three names the last index is 2, so 7 becomes 2 and -1 becomes 0, each with a warning.
    const int level = std::clamp(index, 0, last);
    if (level != index) ENGINE_LOG_WARN("gfx: no quality level {}; using {}", index, kNames[level]);
    State& state = TheState();
    // Choosing the level already in use leaves the count alone, so no refresh is triggered.
    if (level == state.level) return;
    state.level = level;
    ++state.generation;
    ENGINE_LOG_DEBUG("gfx: quality level {}", kNames[level]);
}

std::uint64_t RenderQuality::Generation() {
    return TheState().generation;
}

void RenderQuality::Reset() {
    SetLevel(DEFAULT_LEVEL);
}

} // namespace engine::gfx
