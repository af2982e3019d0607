#pragma once
// The engine's quality levels, lowest first. A level chooses how textures are sampled when a
// sprite is drawn at another size than its pixels: "Low" takes the nearest pixel (cheapest),
// "Medium" blends neighbours, "High" asks the renderer for its best filter (anisotropic where the
// driver has it). A change applies to every texture from the next frame on. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gfx {

/// Process-wide render quality.
class RenderQuality {
public:
    RenderQuality() = delete;

    /// Index of the level a run starts with ("High").
    static constexpr int DEFAULT_LEVEL = 2;

    /// The level names, lowest first: "Low", "Medium", "High".
    static const std::vector<std::string>& LevelNames();
    /// The level in use.
    static int Level();
    /// Uses the level at `index`, clamped to the levels that exist (logged when clamped).
    static void SetLevel(int index);
    /// Counts the level changes, so that uploaded textures know when to take the new sampling.
    static std::uint64_t Generation();
    /// Back to the default level.
    static void Reset();
};

} // namespace engine::gfx
