#pragma once
// One skill button: ready, then acting for the skill's effect time, then refilling for its refill
// time, then ready again. A tap while acting or refilling only calls the callback.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/skills/Skills.h"

#include <functional>
#include <memory>

namespace game {

class SkillItemController : public engine::Component {
public:
    ENGINE_COMPONENT(SkillItemController)

    engine::Ref<engine::ui::Image> icon, imgRefill;
    engine::Ref<engine::ui::Text> countDown, extraInfo;
    /// The tap; Show binds it to OnClick.
    engine::Ref<engine::ui::Button> button;
    std::shared_ptr<ISkill> skill;
    std::function<void(ISkill&)> onClickSkill;
    bool isInteractable = false;
    float timeSinceUse = 0.0f;
    bool isInUse = false;

    void Show(std::shared_ptr<ISkill> shown, bool interactable, std::function<void(ISkill&)> onClick);
    void OnClick();
    void Start() override;
    void Update() override;
    /// Steps the button by `dt` seconds (the frame step uses the frame time).
    void Step(float dt);
    /// The refill overlay's fill (0 ready or acting, 1 at the start of the refill).
    float RefillFill() const { return refillFill_; }

private:
    float refillFill_ = 0.0f;
};

} // namespace game
