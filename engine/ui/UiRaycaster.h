#pragma once
// Which UI object lies under a screen point: the last-drawn raycast target that contains it, in
// the topmost canvas that has one. Masks clip hits as they clip drawing, and a canvas group that
// does not block raycasts lets pointers through its branch.

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

/// The object a point hits, and its canvas; both null on a miss.
struct UiHit {
    GameObject* gameObject = nullptr; ///< the object hit
    Canvas* canvas = nullptr;         ///< its root canvas
};

/// The topmost UI object under a screen point.
UiHit RaycastUi(Vec2 screenPoint);
/// Every UI object under a screen point, topmost first.
std::vector<GameObject*> RaycastUiAll(Vec2 screenPoint);

} // namespace engine::ui
