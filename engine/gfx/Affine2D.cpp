/*
 * Probes a transform with the local origin and both unit points; subtracting the mapped origin
 * leaves axes free of translation.
 */
#include "engine/gfx/Affine2D.h"

#include "engine/core/Transform.h"

namespace engine::gfx {

Affine2D Affine2D::Of(const Transform& transform) {
    Affine2D a;
    a.origin = transform.TransformPoint({0, 0, 0}).xy();
    a.axisX = transform.TransformPoint({1, 0, 0}).xy() - a.origin;
    a.axisY = transform.TransformPoint({0, 1, 0}).xy() - a.origin;
    return a;
}

} // namespace engine::gfx
