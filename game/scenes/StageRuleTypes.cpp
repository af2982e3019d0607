/*
 * Teaches the resource system to build stage rule components from JSON: each registered name pairs
 * a component type with a reader that fills it. The readers mostly store object paths and leave
 * the lookup to the moment of firing, because the objects may not exist yet while the stage is
 * being read. Timed triggers, value ranges and video listeners all end in FireAt, which runs the
 * actions on the object found. Animator triggers look up their own targets, and sounds are loaded
 * at once.
 */
#include "game/scenes/StageRuleTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/audio/PlaySoundTrigger.h"
#include "game/gameplay/events/GameValueChangeEventHandler.h"
#include "game/gameplay/events/TimeMusicTrigger.h"
#include "game/online/VideoPlayerListener.h"
#include "game/presentation/triggers/SceneTriggers.h"
#include "game/songs/MapData.h"

#include <string>
#include <vector>

namespace game {

namespace {
using engine::res::Json;

// An action of a timed trigger: the actions found at its path.
class PathTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(PathTrigger)
    std::string path;
    void Trigger() override;
};

// Runs every trigger action on the object at `path` below `owner` (an empty path: `owner` itself).
void FireAt(engine::GameObject* owner, const std::string& path) {
    engine::Transform* at = !owner         ? nullptr
                            : path.empty() ? owner->transform()
                                           : owner->transform()->Find(path);
    // A missing owner and a path that leads nowhere both end here with a warning, so a bad path
    // costs that one action and nothing else.
    if (!at) {
        ENGINE_LOG_WARN("[StageRules] no action object '{}'", path);
        return;
    }
    ENGINE_LOG_INFO("[StageRules] '{}' fired", path);
    // Only the authored actions: a path action that found itself would fire for ever.
    for (DoTrigger* action : at->gameObject()->GetComponents<DoTrigger>())
        if (!dynamic_cast<PathTrigger*>(action)) action->Trigger();
}

// The path starts at the object that carries the timed trigger, since ReadTimeMusicTrigger adds
// this component to that same object.
void PathTrigger::Trigger() {
    FireAt(gameObject(), path);
}

// An animator trigger whose animators are named by their path from the stage's root: the stage's
// characters are read after its rules, so the paths are looked up on the first firing.
class StageAnimationTrigger : public AnimationTrigger {
public:
    ENGINE_COMPONENT(StageAnimationTrigger)
    std::vector<std::string> paths;
    void Trigger() override;

private:
    // Set before the lookup, so it runs once: a path that found no animator on the first firing is
    // not tried again.
    bool resolved_ = false;
};

void StageAnimationTrigger::Trigger() {
    if (!resolved_) {
        resolved_ = true;
        // Climbs to the nearest object with a MapData, or to the topmost parent if there is none.
        // The paths are then read from there, not from the trigger's own object.
        engine::Transform* stage = transform();
        while (stage->parent() && !stage->gameObject()->GetComponent<MapData>()) stage = stage->parent();
        for (const std::string& path : paths) {
            engine::Transform* at = stage->Find(path);
            auto* animator =
                at ? at->gameObject()->GetComponentInChildren<engine::anim::Animator>(true) : nullptr;
            if (animator)
                animators.emplace_back(animator);
            else
                ENGINE_LOG_WARN("[StageRules] no animator at '{}'", path);
        }
    }
    ENGINE_LOG_DEBUG("[StageRules] animator trigger '{}' on {} animators", triggerName, animators.size());
    // The base class does the triggering from the animators list, so the list has to be filled
    // before this call.
    AnimationTrigger::Trigger();
}

// Returns the text entries of an array in file order. A missing key or a value that is not an
// array gives an empty list, so the callers' loops simply do nothing.
std::vector<std::string> Paths(const Json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) return out;
    for (const Json& p : j[key])
        if (p.is_string())
            out.push_back(p.get<std::string>());
        else
            ENGINE_LOG_WARN("[StageRules] '{}' holds a non-text entry; skipped", key);
    return out;
}

// The fallback also covers a value of the wrong type: a "min" written as the text "5" reads as 0
// in ReadRanges.
float Number(const Json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

void ReadTimeMusicTrigger(TimeMusicTrigger& trigger, const Json& j) {
    trigger.timeTrigger = Number(j, "timeTrigger", 0.0f);
    // Read as a float and then cut toward zero, so 2.9 becomes 2.
    trigger.numTriggerRandom = static_cast<std::int32_t>(Number(j, "numTriggerRandom", 0.0f));
    for (const std::string& path : Paths(j, "listTrigger")) {
        // One PathTrigger is added for each path, on the trigger's own object, because listTrigger
        // holds components and not paths.
        auto* action = trigger.gameObject()->AddComponent<PathTrigger>();
        action->path = path;
        trigger.listTrigger.emplace_back(action);
    }
}

// Takes the base class of the health and accuracy handlers, so both share one file format. An
// entry without actions is still added as a range.
void ReadRanges(GameValueChangeEventHandler& handler, const Json& j) {
    if (!j.is_object() || !j.contains("listEvents") || !j["listEvents"].is_array()) return;
    engine::Ref<engine::GameObject> owner(handler.gameObject());
    for (const Json& e : j["listEvents"]) {
        GameValueChangeEventData range;
        range.min = Number(e, "min", 0.0f);
        range.max = Number(e, "max", 0.0f);
        for (const std::string& path : Paths(e, "trigger"))
            range.trigger.emplace_back([owner, path] {
                // The path is captured by value because the loop variable is gone by the time the
                // range fires; the Ref covers an owner destroyed before then.
                if (owner) FireAt(owner.Get(), path);
            });
        handler.listEvents.push_back(std::move(range));
    }
}

// Stores the paths as text; StageAnimationTrigger resolves them later. Without a text
// "triggerName" the component keeps its default.
void ReadAnimationTrigger(StageAnimationTrigger& trigger, const Json& j) {
    trigger.paths = Paths(j, "animators");
    if (j.is_object() && j.contains("triggerName") && j["triggerName"].is_string())
        trigger.triggerName = j["triggerName"].get<std::string>();
}

void ReadSounds(PlaySoundTrigger& sounds, const Json& j) {
    for (const std::string& name : Paths(j, "listAudioClip")) {
        auto file = engine::res::Resources::FindFile(name, {".wav", ".ogg", ".mp3"});
        engine::audio::AudioClipPtr clip = file ? engine::audio::AudioClip::LoadFile(*file) : nullptr;
        // A name without a file and a file that fails to load both give a null clip, and the
        // remaining sounds are still read.
        if (clip)
            sounds.listAudioClip.push_back(clip);
        else
            ENGINE_LOG_WARN("[StageRules] no sound '{}'", name);
    }
}
// The stage root above an object (the object's top when it is on no stage).
engine::GameObject* StageRootOf(engine::GameObject* object) {
    engine::Transform* t = object->transform();
    while (t->parent() && !t->gameObject()->GetComponent<MapData>()) t = t->parent();
    return t->gameObject();
}

// A clip's listener fires the actions named by their path from the stage's root.
void ReadVideoListener(VideoPlayerListener& listener, const Json& j) {
    engine::Ref<engine::GameObject> owner(listener.gameObject());
    // The outer lambda may hold the owner by reference because it is used only within this call.
    // The listener it adds lives on with the event, so that one copies the owner and the path.
    auto wire = [&owner](engine::ui::UiEvent<>& event, const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            event.AddListener([owner, path] {
                // The root is searched for at each firing, so it follows wherever the listener's
                // object hangs by then.
                if (owner) FireAt(StageRootOf(owner.Get()), path);
            });
    };
    wire(listener.OnVideoStart, Paths(j, "OnVideoStart"));
    wire(listener.OnVideoStop, Paths(j, "OnVideoStop"));
}
} // namespace

void RegisterStageRuleTypes() {
    using engine::res::Resources;
    Resources::RegisterComponentType<TimeMusicTrigger>("TimeMusicTrigger", ReadTimeMusicTrigger);
    // The small lambdas give each handler type a reader of its own exact signature, while
    // ReadRanges keeps working on the base.
    Resources::RegisterComponentType<GameHealthChangeEventHandler>(
        "GameHealthChangeEventHandler",
        [](GameHealthChangeEventHandler& h, const Json& j) { ReadRanges(h, j); });
    Resources::RegisterComponentType<GameAccuracyHandler>(
        "GameAccuracyHandler", [](GameAccuracyHandler& h, const Json& j) { ReadRanges(h, j); });
    Resources::RegisterComponentType<PlaySoundTrigger>("PlaySoundTrigger", ReadSounds);
    // Stage files say "AnimationTrigger" but get the derived class, since it is the one that can
    // hold paths.
    Resources::RegisterComponentType<StageAnimationTrigger>("AnimationTrigger", ReadAnimationTrigger);
    Resources::RegisterComponentType<VideoPlayerListener>("VideoPlayerListener", ReadVideoListener);
}

} // namespace game
