/*
 * Builds identifiers from two 64-bit draws of a private generator, seeded once on first use, then
 * overwrites the version and variant bits before formatting.
 */
#include "game/core/activity/Guid.h"

#include <cstdint>
#include <fmt/format.h>
#include <random>

namespace game {

std::string NewGuidText() {
    static std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // Low 16 bits of 0xABCD become 0x4BCD, so the third group starts with 4.
    high = (high & ~0xF000ull) | 0x4000ull;           // version 4
    low = (low & ~(0xC0ull << 56)) | (0x80ull << 56); // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
}

} // namespace game
