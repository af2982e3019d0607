/*
 * Recurses from the canvas object through its active children, handing each visit the alpha,
 * raycast switch and clip gathered on the way down. The state is passed by value, so what one
 * branch adds never reaches its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine::ui {

namespace {
void Walk(GameObject& node, UiWalkState state,
          const std::function<void(GameObject&, const UiWalkState&)>& visit) {
    if (!node.activeInHierarchy() || node.IsDestroyRequested()) return;
    for (CanvasGroup* g : node.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        const float a = std::clamp(g->alpha, 0.0f, 1.0f);
        if (g->ignoreParentGroups) {
            // Only alpha and the raycast switch start afresh here; the clip of masks above still
            // applies.
            state.alpha = a;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= a;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    visit(node, state);
    // Masks are added to a copy made after the visit, so a mask clips the objects below it but not
    // its own.
    UiWalkState childState = state;
    for (RectMask* m : node.GetComponents<RectMask>()) {
        if (!m->enabled()) continue;
        const Rect r = m->ClipRect();
        childState.clip = childState.clip ? IntersectRects(*childState.clip, r) : r;
    }
    // By index: a visit may add children (recycled rows) or change the tree.
    const Transform* t = node.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* child = t->GetChild(i)) Walk(*child->gameObject(), childState, visit);
}
} // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(GameObject&, const UiWalkState&)>& visit) {
    if (GameObject* root = canvas.gameObject()) Walk(*root, UiWalkState{}, visit);
}

} // namespace engine::ui
