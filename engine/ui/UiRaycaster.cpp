/*
 * Finds what lies under a point by going through the root canvases from last to first and reading
 * each one's hits backwards, so later-drawn objects win. RaycastUi stops at the first canvas with
 * a hit, while RaycastUiAll visits them all.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

namespace {
bool InsideClip(const UiWalkState& state, Vec2 p) {
    if (!state.clip) return true;
    const Rect& c = *state.clip;
    // A clip without area lets no hit through.
    return c.width > 0 && c.height > 0 && c.Contains(p);
}

// The objects of one canvas under the point, in drawing order (last is topmost).
std::vector<GameObject*> HitsIn(Canvas& canvas, Vec2 p) {
    std::vector<GameObject*> hits;
    WalkCanvas(canvas, [&](GameObject& node, const UiWalkState& state) {
        if (!state.blocksRaycasts || !InsideClip(state, p)) return;
        for (Graphic* g : node.GetComponents<Graphic>())
            if (g->raycastTarget && g->IsDrawn() && g->HitTest(p)) {
                hits.push_back(&node);
                // One matching graphic is enough; going on could list the same object twice.
                return;
            }
    });
    return hits;
}
} // namespace

UiHit RaycastUi(Vec2 screenPoint) {
    auto canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto hits = HitsIn(**it, screenPoint);
        if (!hits.empty()) return {hits.back(), *it};
    }
    return {};
}

std::vector<GameObject*> RaycastUiAll(Vec2 screenPoint) {
    std::vector<GameObject*> all;
    auto canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto hits = HitsIn(**it, screenPoint);
        // With hits a, b in the first canvas and c, d in the second, the result is d, c, b, a.
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

} // namespace engine::ui
