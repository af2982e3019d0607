#pragma once
// Named collision layers: a game object's `layer` number is what the 3D collision queries filter
// on, and scenes name the layers ("Ground", "Platform") instead of spelling numbers. A name gets a
// number the first time it is asked for, from 8 up (0 to 7 are the engine's fixed layers); 32
// layers at most, as a mask has bits.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine::phys {

/// The run's layer names.
class PhysicsLayers {
public:
    /// The number of a named layer, given one on first use; -1 when all 32 are taken.
    static int NameToLayer(std::string_view name);
    /// The mask of the named layers (names without a number are given one).
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// The bit of one layer number; 0 outside 0..31.
    static std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
};

} // namespace engine::phys
