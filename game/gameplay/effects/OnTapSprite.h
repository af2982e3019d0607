#pragma once
// A stage sprite the player can tap. A finger that goes down on it presses it (and, while the
// game runs, keeps that touch from playing notes); lifting the finger or sliding off releases it.
// The engine has no 2D colliders: the sprite's area is the bounds of its sprites.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "engine/ui/UiEvent.h"
#include "game/core/objects/DoTrigger.h"

#include <string>
#include <vector>

namespace game {

/// What a tappable sprite's message object hears.
class IOnTapSpriteReceiver {
public:
    virtual ~IOnTapSpriteReceiver() = default;
    virtual void OnTapSpriteDown() = 0;
    virtual void OnTapSpriteUp() = 0;
};

/// A tappable stage sprite.
class OnTapSprite : public engine::Component {
public:
    ENGINE_COMPONENT(OnTapSprite)

    engine::ui::UiEvent<> onTap, onTapUp;
    engine::Ref<engine::GameObject> messageObject;
    bool isPreventTouchNoteBehide = true;
    bool isPressed = false;
    int pressTouchIndex = -1;
    /// Stage data's binding of the two events: child paths whose triggers they fire.
    std::vector<std::string> onTapTriggers, onTapUpTriggers;

    /// Every tappable sprite that has woken, for the game controller to switch with play.
    static const std::vector<engine::Ref<OnTapSprite>>& All() { return all_; }

    /// Whether a world point lies on the sprite.
    bool Contains(engine::Vec3 world) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void describe(engine::res::Fields<OnTapSprite>& f);

private:
    static inline std::vector<engine::Ref<OnTapSprite>> all_;
    void TapDown();
    void Release();
    void TapUp();
};

} // namespace game
