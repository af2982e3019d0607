#pragma once
// Settings for a whole branch of the UI at once: a fade, and whether its widgets take input.
// They apply to the group's own object and everything below it; nested groups combine unless a
// group ignores its parents.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Alpha and input switches for a subtree. Final: every widget asks each of its ancestors'
/// components every frame whether it is a group, and a final type answers a mismatch at once.
class CanvasGroup final : public Component {
public:
    ENGINE_COMPONENT(CanvasGroup)

    float alpha = 1;                 ///< multiplies the alpha of every graphic below (0..1)
    bool interactable = true;        ///< false: the widgets below take no input
    bool blocksRaycasts = true;      ///< false: the graphics below are not hit by pointers
    bool ignoreParentGroups = false; ///< true: groups above this one do not apply

    /// True when no enabled group on the object or above it turns interaction off.
    static bool AllowsInteraction(const GameObject* object);
    /// The combined alpha of the enabled groups on the object and above it.
    static float CombinedAlpha(const GameObject* object);
};

} // namespace engine::ui
