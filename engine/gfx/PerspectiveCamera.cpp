/*
 * Converts between world space and screen pixels with left-handed matrices. They are rebuilt on
 * every call from the transform, the public fields and the window size, so a change counts from
 * the next call. WorldToScreenPoint applies projection times view, and ScreenPointToRay inverts
 * the same product.
 */
#include "engine/gfx/PerspectiveCamera.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Window.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine::gfx {

namespace {
glm::vec3 G(Vec3 v) {
    return {v.x, v.y, v.z};
}
} // namespace

int PerspectiveCamera::pixelWidth() const {
    return Window::Instance().width();
}

int PerspectiveCamera::pixelHeight() const {
    return Window::Instance().height();
}

float PerspectiveCamera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 PerspectiveCamera::ViewMatrix() const {
    const glm::vec3 eye = G(transform()->position());
    glm::vec3 forward = G(lookDirection);
    // A near-zero vector cannot be normalised, so the camera falls back to looking along +z.
    if (glm::length(forward) < 1e-6f) forward = {0, 0, 1};
    forward = glm::normalize(forward);
    // Looking straight up or down, "up" cannot be y.
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3{0, 0, 1} : glm::vec3{0, 1, 0};
    return glm::lookAtLH(eye, eye + forward, up);
}

glm::mat4 PerspectiveCamera::ProjectionMatrix() const {
    // The projection divides by the distance between the planes, so near stays positive and far
    // stays beyond it whatever the fields hold.
    const float nearPlane = nearClipPlane > 1e-4f ? nearClipPlane : 1e-4f;
    const float farPlane = farClipPlane > nearPlane ? farClipPlane : nearPlane + 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearPlane, farPlane);
}

Vec3 PerspectiveCamera::WorldToScreenPoint(Vec3 world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(G(world), 1.0f);
    // In front: w is the distance along the view; behind, the projection mirrors, so keep the sign.
    const float w = clip.w;
    // Only the divisor is replaced near zero; the returned z is still the true w.
    const float safe = std::abs(w) > 1e-6f ? w : 1e-6f;
    return {(clip.x / safe * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (clip.y / safe * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), w};
}

Ray PerspectiveCamera::ScreenPointToRay(Vec2 screen) const {
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Maps pixels to -1..1: x 960 in a width of 1280 gives 0.5.
    const float nx = screen.x / static_cast<float>(std::max(1, pixelWidth())) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(std::max(1, pixelHeight())) * 2.0f - 1.0f;
    glm::vec4 nearPoint = inverse * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(nx, ny, 1.0f, 1.0f);
    // Unprojected points need their own divide by w to become world positions. The ray therefore
    // starts on the near plane, not at the eye.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const glm::vec3 direction = glm::normalize(glm::vec3(farPoint) - glm::vec3(nearPoint));
    return {Vec3{nearPoint.x, nearPoint.y, nearPoint.z}, Vec3{direction.x, direction.y, direction.z}};
}

bool PerspectiveCamera::Draws(int layer) const {
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined.
    return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace engine::gfx
