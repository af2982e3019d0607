/*
 * Routes each clip event through the registry to one operation on the running game. A lookup by
 * name and argument type comes first, then the search for a game controller, then the call, which
 * carries the object, the game, its stage and the argument. Events without an entry end in a
 * warning given once per name and argument type, or in silence when another receiver on the object
 * may own the name.
 */
#include "game/tools/AnimationTool.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/gameplay/GameController.h"
#include "game/tools/AnimationController.h"
#include "game/tools/AnimationEventRegistry.h"

namespace game {

namespace {
const char* TypeName(engine::anim::AnimationEventArgType type) {
    switch (type) {
    case engine::anim::AnimationEventArgType::NONE:
        return "no argument";
    case engine::anim::AnimationEventArgType::STRING:
        return "a text";
    case engine::anim::AnimationEventArgType::FLOAT:
        return "a float";
    case engine::anim::AnimationEventArgType::INT:
        return "an int";
    }
    // Reached only by a value outside the enumerators above.
    return "an argument";
}

// Another receiver on the object may own names this table does not (a game-over animation's
// sound cues): those are not news.
bool SomeoneElseListens(engine::GameObject* object, const AnimationTool* self) {
    if (!object) return false;
    for (engine::anim::IAnimationEventReceiver* r :
         object->GetComponents<engine::anim::IAnimationEventReceiver>())
        if (r != self) return true;
    return false;
}
} // namespace

void AnimationTool::Awake() {
    // The name table is built as the stage loads: built on the first event, it would fall in play.
    AnimationEventRegistry::Stage();
}

void AnimationTool::OnAnimationEvent(const std::string& name, const engine::anim::AnimationEventArg& arg) {
    const AnimationEventRegistry& registry = AnimationEventRegistry::Stage();
    const AnimationEventRegistry::Entry* entry = registry.Find(name, arg.type);
    if (!entry) {
        const bool known = registry.Knows(name);
        // Only a wholly unknown name is left to other receivers; a known name with the wrong kind
        // of argument is still reported.
        if (!known && SomeoneElseListens(gameObject(), this)) return;
        // The insertion succeeds only the first time, so a looping clip warns once. The kind is
        // part of the key: "Foo/an int" and "Foo/a text" each get their own warning.
        if (skipped_.insert(name + '/' + TypeName(arg.type)).second) {
            if (known)
                ENGINE_LOG_WARN("stage event '{}' on '{}' does not take {}; ignored", name,
                                gameObject()->name, TypeName(arg.type));
            else
                ENGINE_LOG_WARN("stage event '{}' on '{}' is not one this game knows; ignored", name,
                                gameObject()->name);
        }
        return;
    }
    GameController* game = GameController::THIS.Get();
    if (!game) {
        ENGINE_LOG_DEBUG("stage event '{}': no game running", name);
        return;
    }
    ENGINE_LOG_INFO("stage event {} ({})", name,
                    arg.type == engine::anim::AnimationEventArgType::STRING  ? arg.stringValue
                    : arg.type == engine::anim::AnimationEventArgType::FLOAT ? std::to_string(arg.floatValue)
                    : arg.type == engine::anim::AnimationEventArgType::INT   ? std::to_string(arg.intValue)
                                                                             : std::string());
    // The stage pointer may be null here, so operations that use it have to test it.
    entry->run(AnimationEventCall{*gameObject(), *game, game->mapData.Get(), arg});
}

void AnimationTool::describe(engine::res::Fields<AnimationTool>&) {}

void AnimationTool::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<AnimationTool>("AnimationTool");
    AnimationController::RegisterComponentType();
}

} // namespace game
