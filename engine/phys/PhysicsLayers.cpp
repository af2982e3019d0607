/*
 * Hands out layer numbers from one table for the whole run, in order of first use, so a name's
 * number can differ between runs.
 */
#include "engine/phys/PhysicsLayers.h"

#include "engine/debug/Log.h"

#include <array>
#include <string>

namespace engine::phys {

namespace {
constexpr int FIRST_NAMED = 8;
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names;
    return names;
}
} // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = FIRST_NAMED; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    for (int i = FIRST_NAMED; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)].empty()) {
            names[static_cast<std::size_t>(i)] = std::string(name);
            return i;
        }
    ENGINE_LOG_ERROR("collision layers: no number left for '{}'", name);
    return -1;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // A name left without a number (-1) adds no bit. Names numbered 8 and 9 give 256 + 512 = 768.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

} // namespace engine::phys
