#pragma once
// Shows or hides the two groups of on-screen lane buttons; scenes bind its operations.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The scene's two groups of lane buttons.
class TapAreaGroupButton : public engine::Component {
public:
    ENGINE_COMPONENT(TapAreaGroupButton)

    /// The single instance (the last created).
    static inline engine::Ref<TapAreaGroupButton> ins;
    /// The left and right groups.
    engine::Ref<engine::GameObject> groupButtonLeft, groupButtonRight;

    /// Shows or hides the left group.
    void SetGroupLeftActive(bool show);
    /// Shows or hides the right group.
    void SetGroupRightActive(bool show);

    /// Becomes the instance and hides both groups.
    void Awake() override;
    /// Hides groups wired after creation.
    void Start() override;
};

} // namespace game
