#pragma once
// The four lane receptors of one judgement line. Presses, misses and holds reach the receptor set's
// animator as named triggers (prefix "NoteUp" for the rising-note set, the action, the lane mod 4:
// "Touch2", "NoteUpEndLongTouch1"), and each lane's receptor shows its state with the sprites of
// that state: idle at rest, confirm when a tap hits a note (held while a hold lasts), press when a
// lane is pressed with nothing to hit. The component also sets the receptors' transparency and
// moves them in drawing order.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// What a lane's receptor shows.
enum class ReceptorState { IDLE, PRESS, CONFIRM };

/// Receptor set of one line.
class TapAreaController : public engine::Component {
public:
    ENGINE_COMPONENT(TapAreaController)

    /// Lane names in lane order 0 to 3.
    static inline const std::array<std::string, 4> keyList = {"left", "down", "up", "right"};

    /// The set's animator; when none is given, the one on this object is taken at start.
    engine::Ref<engine::anim::Animator> animator;
    /// Receptor sprites of the first layer (index = lane); their sprite follows the lane's state.
    std::vector<engine::Ref<engine::gfx::SpriteRenderer>> sNotesLayer1;
    /// Receptor sprites of the second layer.
    std::vector<engine::Ref<engine::gfx::SpriteRenderer>> sNotesLayer2;
    /// Sorting order of each layer-1 sprite as found on creation.
    std::vector<int> layer1BaseSortingOrders;
    /// The same for layer 2.
    std::vector<int> layer2BaseSortingOrders;
    /// Per lane, the sprite of each state; a lane without one keeps what it shows.
    std::vector<engine::gfx::Sprite> idleSprites, pressSprites, confirmSprites;
    /// Seconds a tap's confirm and a press show before the receptor rests again.
    float flashTime = 0.12f;

    /// A tap hit the lane.
    void PlayTouchAnim(int lane, bool noteUp);
    /// The lane was pressed with nothing to hit (or missed).
    void PlayMissAnim(int lane, bool noteUp);
    /// A hold starts on the lane (earlier hold triggers of the lane are cleared first).
    void StartLongTouchAnim(int lane, bool noteUp);
    /// A hold ends on the lane (its hold triggers are cleared first).
    void EndLongTouchAnim(int lane, bool noteUp);
    /// Sets the alpha of every receptor sprite of both layers, keeping their colours.
    void UpdateTransparent(float alpha);
    /// Gives every sprite of layer 1 the same sorting order.
    void ChangeLayer1(int order);
    /// Gives every sprite of layer 2 the same sorting order.
    void ChangeLayer2(int order);
    /// Gives each layer-1 sprite its base order + offset.
    void ChangeSortingOrderLayer1ByOffset(int offset);
    /// Gives each layer-2 sprite its base order + offset.
    void ChangeSortingOrderLayer2ByOffset(int offset);
    /// Smallest base order of layer 1; 0 when the layer is empty.
    int SortingOrderLayer1() const;
    /// Smallest base order of layer 2; 0 when the layer is empty.
    int SortingOrderLayer2() const;

    /// The state of a lane's receptor (lane mod 4).
    ReceptorState GetLaneState(int lane) const;
    /// The trigger name of an action on a lane: "NoteUp" when noteUp, the action, lane mod 4.
    static std::string TriggerName(const std::string& action, int lane, bool noteUp);

    /// Takes the base sorting orders (when an instantiated template brings its sprites).
    void Awake() override;
    /// Takes the base sorting orders of sprites wired after creation, the object's own animator
    /// when none is given, and shows every lane at rest.
    void Start() override;
    /// Brings flashed receptors back to rest.
    void Update() override;

private:
    struct Lane {
        ReceptorState state = ReceptorState::IDLE;
        float remaining = 0; ///< seconds left of a flash; 0 while held or at rest
    };
    void EnsureBaseOrders();
    void Fire(const std::string& action, int lane, bool noteUp);
    void ClearHoldTriggers(int lane);
    void SetLane(int lane, ReceptorState state, float seconds);
    std::array<Lane, 4> lanes_{};
    bool baseOrdersTaken_ = false;
};

} // namespace game
