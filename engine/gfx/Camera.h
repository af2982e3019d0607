#pragma once
// Orthographic camera. Screen space is the window's logical size in pixels with the origin at
// the bottom-left corner (y up), the same in window and headless runs.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine::gfx {

/// What a camera does to the frame before it draws.
enum class CameraClearFlags { SOLID_COLOR, NOTHING };

/// A 2D camera: its transform's position is the centre of the view.
class Camera : public Component {
public:
    ENGINE_COMPONENT(Camera)

    float orthographicSize = 5.0f;          ///< half the view height in world units
    Color backgroundColor = Color::Black(); ///< fill when clearFlags is SOLID_COLOR
    CameraClearFlags clearFlags = CameraClearFlags::SOLID_COLOR;
    float depth = 0;                 ///< cameras draw from low to high depth
    std::uint32_t cullingMask = ~0u; ///< bit n draws objects whose layer is n

    /// Screen width over height.
    float aspect() const;
    /// Screen width in pixels.
    int pixelWidth() const;
    /// Screen height in pixels.
    int pixelHeight() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The world rectangle in view.
    Rect ViewRect() const;
    /// World point to screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Screen pixels to a world point; z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// True when the camera draws objects of that layer.
    bool Draws(int layer) const;

    /// The camera tagged "MainCamera" (active and enabled); else the active camera of lowest
    /// depth; null when there is none. Kept until a camera is enabled or disabled.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::gfx
