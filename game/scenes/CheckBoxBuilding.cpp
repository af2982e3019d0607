/*
 * Builds a check box from two child pictures, one for each state, each with its own frame
 * animation, and attaches the component that works them. Both animations are assigned before Init
 * is called, so the starting state is applied to pictures that already exist.
 */
#include "game/scenes/CheckBoxBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/presentation/ImageAnimate.h"
#include "game/presentation/widgets/CheckBoxAnimation.h"
#include "game/scenes/SceneBuilding.h"

#include <string>
#include <vector>

namespace game {
namespace {
// One state's picture: it draws its frames once when played and rests on the last one.
ImageAnimate* StateAnimation(engine::Transform* parent, const char* name, engine::Vec2 size,
                             const std::vector<std::string>& frames) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.5f}, size, {0, 0});
    auto* image = go->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* animation = go->AddComponent<ImageAnimate>();
    for (const std::string& frame : frames) animation->spriteList.push_back(LoadSprite(frame));
    animation->timeChange = 0.06f;
    animation->isLoop = false;
    animation->autoPlay = false;
    // Shown before its first frame has run, the resting look is already in place.
    if (!animation->spriteList.empty()) image->sprite = animation->spriteList.back();
    return animation;
}
} // namespace

CheckBoxAnimation* BuildCheckBox(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 offset, bool on) {
    engine::GameObject* go = engine::GameObject::Create("CheckBox", parent);
    PlaceRect(go, anchor, size, offset);
    auto* box = go->AddComponent<CheckBoxAnimation>();
    const std::string ui = "sprites/ui/";
    // The last frame is the resting look, so the order matters. On ends on check_tick_2.png, and
    // Off ends on check_box.png, the very picture On starts from, so switching off leads back to
    // where switching on begins.
    box->enable = StateAnimation(go->transform(), "On", size,
                                 {ui + "check_box.png", ui + "check_tick_1.png", ui + "check_tick_2.png"});
    box->disable =
        StateAnimation(go->transform(), "Off", size, {ui + "check_tick_1.png", ui + "check_box.png"});
    box->Init(on);
    return box;
}

} // namespace game
