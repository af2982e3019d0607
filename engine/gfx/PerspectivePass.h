#pragma once
// The renderer's pass of one perspective camera: the world quads it draws, clipped at its near
// plane, projected to the screen and painted far to near (the painter's algorithm: the quads are
// flat and few, and SDL's renderer has no depth buffer). Its lists are kept between frames, so a
// frame allocates nothing once they have grown.

#include "engine/core/Math.h"

#include <vector>

namespace engine::gfx {

class Painter;
class PerspectiveCamera;
class WorldQuad;

/// Draws world quads through perspective cameras.
class PerspectivePass {
public:
    /// Forgets the quads of the last frame.
    void Clear() { quads_.clear(); }
    /// A quad of this frame, with its object's layer.
    void Add(WorldQuad* quad, int objectLayer) { quads_.push_back({quad, objectLayer}); }
    bool Empty() const { return quads_.empty(); }
    /// Paints the quads the camera draws; the number painted.
    int Draw(Painter& painter, const PerspectiveCamera& camera);

private:
    struct Entry {
        WorldQuad* quad;
        int layer;
    };
    struct Projected {
        const WorldQuad* quad;
        float distance;
        int first; ///< index of its first vertex in vertices_
        int count;
    };
    std::vector<Entry> quads_;
    std::vector<Projected> projected_;
    std::vector<Vec2> vertices_;
    std::vector<Vec2> uvs_;
};

} // namespace engine::gfx
