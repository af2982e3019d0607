/*
 * Works out the next percentage of a loading overlay and turns it into text, keeping no state of
 * its own.
 */
#include "game/presentation/flow/LoadingProgress.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <charconv>

namespace game {

std::vector<int> LoadingProgress::DefaultSteps() {
    return {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
}

int LoadingProgress::Advance(int percent, const std::vector<int>& steps) {
    if (percent > CAP - 1 || steps.empty()) return percent;
    const int index = engine::Random::Global().Range(0, static_cast<int>(steps.size()));
    // From 98 a step of 5 gives 103, cut to 99; a caller's 100 has already returned unchanged
    // above.
    return std::min(percent + steps[static_cast<std::size_t>(index)], CAP);
}

void LoadingProgress::Format(int percent, const std::string& suffix, std::string& out) {
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;
    out.assign(digits, end);
    out += suffix;
}

} // namespace game
