/*
 * Reads the stick, scales its direction, and moves the target by it every frame, then clamps the
 * result to the boundary.
 */
#include "game/presentation/effects/PlayerMoveController.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Vec3 PlayerMoveController::DirectionOf(float h, float v) {
    // Leaves early because the divisions below would be 0 / 0.
    if (h == 0 && v == 0) return {0, 0, 0};
    const auto sign = [](float x) { return x > 0 ? 1.0f : -1.0f; };
    // Divides both axes by the larger magnitude, so a slight push moves as fast as a full one:
    // (-0.5, 0.25) gives (-1, 0.5).
    if (std::fabs(h) >= std::fabs(v)) return {sign(h), sign(h) * v / h, 0};
    return {sign(v) * h / v, sign(v), 0};
}

engine::Vec3 PlayerMoveController::GetMoveDirection() const {
    const VirtualJoystick* stick = inputControl.Get();
    return stick ? DirectionOf(stick->Horizontal, stick->Vertical) : engine::Vec3{0, 0, 0};
}

void PlayerMoveController::Update() {
    engine::GameObject* moved = target.Get();
    if (!canMove || !moved) return;
    const engine::Vec3 d = GetMoveDirection();
    engine::Transform* t = moved->transform();
    engine::Vec3 p = t->position();
    // Per frame, as the mode was tuned, not per second.
    p.x += d.x * moveSpeed;
    p.y += d.y * moveSpeed;
    const engine::GameObject* lo = boundaryTransform1.Get();
    const engine::GameObject* hi = boundaryTransform2.Get();
    // Without both corners the movement is unbounded.
    if (lo && hi) {
        const engine::Vec3 a = lo->transform()->position(), b = hi->transform()->position();
        // std::clamp needs its low bound no greater than its high one, so the corners are sorted
        // and may be given in either order.
        p.x = std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
        p.y = std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
    }
    t->SetPosition(p);
}

} // namespace game
