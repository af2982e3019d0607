/*
 * Converts between world units and screen pixels around the camera's position, and picks the main
 * camera. The scale comes from the window's height and orthographicSize, and the width follows
 * from the aspect ratio. Enabling or disabling a camera bumps a shared counter, which tells main()
 * that its kept answer is out of date.
 */
#include "engine/gfx/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Window.h"

#include <algorithm>

namespace engine::gfx {

namespace {
// Keeps a zero or negative size from causing a division by zero in pixelsPerUnit.
float SafeSize(float size) {
    return std::max(size, 1e-4f);
}
// Bumped whenever a camera starts or stops being live, so that main() can keep its answer.
std::uint64_t gCameraChanges = 1;
// Starts unequal to gCameraChanges, so the first main() call searches.
std::uint64_t gMainComputedAt = 0;
Ref<Camera> gMain;
} // namespace

void Camera::OnEnable() {
    ++gCameraChanges;
}

void Camera::OnDisable() {
    ++gCameraChanges;
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const {
    return Window::Instance().width();
}

int Camera::pixelHeight() const {
    return Window::Instance().height();
}

float Camera::pixelsPerUnit() const {
    // A height of 720 with size 5 gives 720 / 10 = 72 pixels per unit.
    return static_cast<float>(pixelHeight()) / (2.0f * SafeSize(orthographicSize));
}

Rect Camera::ViewRect() const {
    Vec3 c = transform()->position();
    float h = SafeSize(orthographicSize), w = h * aspect();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + pixelWidth() * 0.5f, (world.y - c.y) * ppu + pixelHeight() * 0.5f,
            world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    return {(screen.x - pixelWidth() * 0.5f) / ppu + c.x, (screen.y - pixelHeight() * 0.5f) / ppu + c.y,
            c.z + screen.z};
}

bool Camera::Draws(int layer) const {
    // The range test comes first because shifting by a negative count or by 32 is undefined.
    return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u;
}

Camera* Camera::main() {
    // A null answer is not kept: with no camera, each call searches again.
    if (gMainComputedAt == gCameraChanges && gMain) return gMain.Get();
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!tagged && c->gameObject()->tag == "MainCamera") tagged = c;
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    gMain = tagged ? tagged : lowest;
    gMainComputedAt = gCameraChanges;
    return gMain.Get();
}

} // namespace engine::gfx
