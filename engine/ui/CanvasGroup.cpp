/*
 * Answers for one object what the canvas groups at and above it add up to, by climbing its parents
 * and folding each enabled group into a result. An object with no group gets full alpha and
 * interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents.
template <class Fn>
void ForEachGroupUp(const GameObject* object, Fn fn) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const auto& slot : t->gameObject()->components()) {
            if (!slot || slot->IsDestroyRequested()) continue;
            CanvasGroup* g = slot->As<CanvasGroup>();
            if (!g || !g->enabled()) continue;
            fn(*g);
            // The stop waits for the end of this object's list, so a second group on the same
            // object still counts.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
    float alpha = 1;
    // Nested groups at 0.5 and 0.5 give 0.25; an alpha of 1.5 counts as 1.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { alpha *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return alpha;
}

} // namespace engine::ui
