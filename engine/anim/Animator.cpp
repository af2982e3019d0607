/*
 * Drives one controller on one object, one step at a time. Advance enters the default state if
 * none is playing, moves the time forward, fires the events passed, takes at most one transition
 * and ends in ApplyPose. Events and poses can run outside code that calls back into the animator,
 * so each state entry or reset raises `serial_`, and the running step compares it with the value
 * it started from to learn that its state is gone. Parameter values sit in `values_`, indexed like
 * the controller's parameters, and SyncValues must have run before they are indexed.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/ClipEventWindow.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::anim {
namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::FLOAT:
        return "float";
    case AnimatorParameterType::INT:
        return "int";
    case AnimatorParameterType::BOOL:
        return "bool";
    case AnimatorParameterType::TRIGGER:
        return "trigger";
    }
    return "?";
}

// The bool default counts for BOOL parameters only, so a trigger starts cleared whatever its
// `defaultBool` says.
AnimatorParameterValue DefaultValue(const AnimatorParameter& p) {
    AnimatorParameterValue v;
    v.floatValue = p.defaultFloat;
    v.intValue = p.defaultInt;
    v.boolValue = p.type == AnimatorParameterType::BOOL && p.defaultBool;
    return v;
}
} // namespace

// Members not listed take their in-class defaults: the copy has no state entered, no handlers and
// `registered_` false. Its `values_` is empty too, until the first write or step fills it through
// SyncValues.
Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), updateMode(other.updateMode), controller_(other.controller_) {}

Animator::~Animator() {
    if (registered_) AnimatorSystem::Unregister(this);
}

// The controller is replaced first because ResetPlayback fills the new values from `controller_`.
// The raised serial also ends a step that is calling this from an event handler.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetPlayback();
}

// --- parameters -----------------------------------------------------------------------------

void Animator::SyncValues() {
    if (!controller_) return;
    const auto& params = controller_->parameters();
    // A controller only grows, so values already held keep their meaning.
    while (values_.size() < params.size()) values_.push_back(DefaultValue(params[values_.size()]));
}

// Shared gate of the setters: returns the slot to write, or null after a warning if the name is
// unknown or the type differs. The pointer goes into `values_`, so use it at once; a later
// SyncValues may reallocate the vector.
AnimatorParameterValue* Animator::Writable(std::string_view name, AnimatorParameterType type,
                                           const char* op) {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        ENGINE_LOG_WARN("Animator on '{}': {} of unknown parameter '{}'", this->name, op, name);
        return nullptr;
    }
    const AnimatorParameterType actual = controller_->parameters()[index].type;
    if (actual != type) {
        ENGINE_LOG_WARN("Animator on '{}': {} of '{}', which is a {} parameter", this->name, op, name,
                        TypeName(actual));
        return nullptr;
    }
    SyncValues();
    return &values_[index];
}

// Const counterpart of Writable, which cannot grow `values_` and so returns a copy.
// `acceptTrigger` lets GetBool read triggers as well, while the setters require the exact type.
std::optional<AnimatorParameterValue> Animator::Read(std::string_view name, bool acceptTrigger,
                                                     AnimatorParameterType type, const char* op) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        ENGINE_LOG_WARN("Animator on '{}': {} of unknown parameter '{}'", this->name, op, name);
        return std::nullopt;
    }
    const AnimatorParameter& p = controller_->parameters()[index];
    if (p.type != type && !(acceptTrigger && p.type == AnimatorParameterType::TRIGGER)) {
        ENGINE_LOG_WARN("Animator on '{}': {} of '{}', which is a {} parameter", this->name, op, name,
                        TypeName(p.type));
        return std::nullopt;
    }
    // A parameter the controller gained since the last write still reads as its default.
    if (static_cast<std::size_t>(index) >= values_.size()) return DefaultValue(p);
    return values_[index];
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* v = Writable(name, AnimatorParameterType::TRIGGER, "SetTrigger")) v->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = Writable(name, AnimatorParameterType::TRIGGER, "ResetTrigger")) v->boolValue = false;
}

void Animator::SetFloat(std::string_view name, float value) {
    // A stored NaN would make each GREATER and LESS test on the parameter false until the next
    // write.
    if (!std::isfinite(value)) {
        ENGINE_LOG_WARN("Animator on '{}': SetFloat of '{}' to {} ignored", this->name, name, value);
        return;
    }
    if (auto* v = Writable(name, AnimatorParameterType::FLOAT, "SetFloat")) v->floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto v = Read(name, false, AnimatorParameterType::FLOAT, "GetFloat");
    return v ? v->floatValue : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = Writable(name, AnimatorParameterType::BOOL, "SetBool")) v->boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto v = Read(name, true, AnimatorParameterType::BOOL, "GetBool");
    return v && v->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* v = Writable(name, AnimatorParameterType::INT, "SetInteger")) v->intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto v = Read(name, false, AnimatorParameterType::INT, "GetInteger");
    return v ? v->intValue : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// --- states ---------------------------------------------------------------------------------

int Animator::CurrentState() const {
    if (!Bound()) return -1;
    return state_ >= 0 ? state_ : controller_->defaultState();
}

// Needs `controller_` already set to its new value, as SyncValues reads the defaults from it.
// Bindings are dropped because their indices belong to the tracks of the clip that was playing.
void Animator::ResetPlayback() {
    values_.clear();
    SyncValues();
    state_ = -1;
    time_ = 0;
    fresh_ = false;
    bindings_.clear();
    ++serial_;
}

// Single way into a state. `fresh_` makes the next step include events lying exactly at
// `timeSeconds`, which a step otherwise leaves out because the step before has already fired them.
void Animator::Enter(int state, double timeSeconds) {
    state_ = state;
    time_ = timeSeconds;
    fresh_ = true;
    bindings_.clear();
    ++serial_;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        ENGINE_LOG_WARN("Animator on '{}': Play of unknown state '{}'", name, stateName);
        return;
    }
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    SyncValues();
    // Normalised time becomes seconds without wrapping, so loop passes are kept: 1.5 on a 2 s clip
    // starts at 3 s, and ApplyPose folds that back to 1 s.
    Enter(index, static_cast<double>(normalizedTime) * controller_->states()[index].length());
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) >= 0;
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    const int index = CurrentState();
    return index >= 0 ? controller_->states()[index].name : none;
}

double Animator::NormalizedTime() const {
    const int index = CurrentState();
    if (index < 0) return 0;
    const double length = controller_->states()[index].length();
    // Before a state is entered, CurrentState reports the default one, and its time counts as 0.
    const double time = state_ >= 0 ? time_ : 0.0;
    if (length <= 0) return time > 0 ? 1.0 : 0.0;
    return time / length;
}

float Animator::GetCurrentNormalizedTime() const {
    return static_cast<float>(NormalizedTime());
}

float Animator::GetClipLength(std::string_view stateName) const {
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        ENGINE_LOG_WARN("Animator on '{}': GetClipLength of unknown state '{}'", name, stateName);
        return 0;
    }
    return controller_->states()[index].length();
}

float Animator::GetCurrentClipLength() const {
    const int index = CurrentState();
    return index >= 0 ? controller_->states()[index].length() : 0.0f;
}

// --- events ---------------------------------------------------------------------------------

void Animator::AddEventHandler(std::string functionName, EventHandler handler) {
    if (!handler) return;
    handlers_[std::move(functionName)].push_back(std::move(handler));
}

void Animator::RemoveEventHandlers(std::string_view functionName) {
    if (auto it = handlers_.find(functionName); it != handlers_.end()) handlers_.erase(it);
}

// The serial alone would miss nothing that re-enters a state, even the same one; the enabled check
// adds the case of an object that was deactivated.
bool Animator::StillPlaying(std::uint64_t serial) const {
    return serial_ == serial && isActiveAndEnabled();
}

Animator::DispatchResult Animator::Dispatch(const AnimationEvent& event, std::uint64_t serial) {
    // Taken before any outside code runs, since a call may destroy this animator. Afterwards
    // `gone` compares only the pointer value and reads no member, so it has to be tested before
    // StillPlaying.
    const ObjectHandle self = Handle();
    auto gone = [&] { return ObjectRegistry::Get(self) != this; };
    bool handled = false;
    if (auto it = handlers_.find(event.functionName); it != handlers_.end()) {
        // A handler may add or remove handlers: call the ones there were when the event fired.
        const std::vector<EventHandler> calls = it->second;
        for (const EventHandler& call : calls) {
            handled = true;
            call(event.arg);
            if (gone()) return DispatchResult::GONE;
            if (!StillPlaying(serial)) return DispatchResult::STATE_CHANGED;
        }
    }
    // Receivers are looked up after the handlers have run, and kept as handles so that each can be
    // resolved again just before its call.
    std::vector<ObjectHandle> receivers;
    if (GameObject* go = gameObject())
        for (IAnimationEventReceiver* r : go->GetComponents<IAnimationEventReceiver>())
            if (auto* c = dynamic_cast<Component*>(r)) receivers.push_back(c->Handle());
    for (ObjectHandle h : receivers) {
        // An earlier receiver may have destroyed a later one.
        auto* c = static_cast<Component*>(ObjectRegistry::Get(h));
        auto* r = dynamic_cast<IAnimationEventReceiver*>(c);
        if (!r) continue;
        handled = true;
        r->OnAnimationEvent(event.functionName, event.arg);
        if (gone()) return DispatchResult::GONE;
        if (!StillPlaying(serial)) return DispatchResult::STATE_CHANGED;
    }
    // The insert succeeds once per event name, so a looping clip with an unheard event warns a
    // single time. ResetPlayback leaves this set alone, so replaying does not repeat the warning.
    if (!handled && unhandledLogged_.insert(event.functionName).second)
        ENGINE_LOG_WARN("Animator on '{}': clip event '{}' has no handler or receiver", name,
                        event.functionName);
    return DispatchResult::CONTINUE;
}

// Requires an entered state, since `state_` is used as an index. The passed events are collected
// before the first call, and a result other than CONTINUE drops the rest of them.
Animator::DispatchResult Animator::FireEvents(double from, double to, bool includeFrom) {
    // Held here so that a handler replacing the controller cannot free the clip being read.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    const AnimatorState& state = controller->states()[state_];
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    if (!clip || clip->events().empty()) return DispatchResult::CONTINUE;
    std::vector<const AnimationEvent*> passed;
    CollectPassedEvents(*clip, state.loop, from, to, includeFrom, passed);
    // Read once before the loop, so that a Play or reset made by any of these events is noticed,
    // even if it goes back to the same state.
    const std::uint64_t serial = serial_;
    for (const AnimationEvent* e : passed) {
        const DispatchResult result = Dispatch(*e, serial);
        if (result != DispatchResult::CONTINUE) return result;
    }
    return DispatchResult::CONTINUE;
}

// --- transitions ----------------------------------------------------------------------------

bool Animator::ConditionsHold(const ResolvedTransition& transition) const {
    // The exit time is a lower bound, not a moment: 0.75 on a 2 s clip holds from 1.5 s on. As
    // loop passes add up, it stays true in later passes too.
    if (transition.hasExitTime && NormalizedTime() < transition.exitTime) return false;
    for (const ResolvedCondition& c : transition.conditions) {
        // The index is valid only when `values_` covers the controller's parameters, which is why
        // Advance calls SyncValues again after the events.
        const AnimatorParameterValue& v = values_[c.parameter];
        const bool isInt = controller_->parameters()[c.parameter].type == AnimatorParameterType::INT;
        // A double holds each 32-bit int exactly, so EQUALS and NOT_EQUAL on an INT parameter
        // compare without rounding the parameter's value.
        const double number = isInt ? static_cast<double>(v.intValue) : static_cast<double>(v.floatValue);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::IF:
            holds = v.boolValue;
            break;
        case AnimatorConditionMode::IF_NOT:
            holds = !v.boolValue;
            break;
        case AnimatorConditionMode::GREATER:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::LESS:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::EQUALS:
            holds = number == c.threshold;
            break;
        case AnimatorConditionMode::NOT_EQUAL:
            holds = number != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    // Reached when each condition held, or when there were none and the exit time alone decides.
    return true;
}

// The first match wins, so the order in which transitions were added is their priority, and those
// from any state come before the state's own. The result points into the controller's lists.
const ResolvedTransition* Animator::PickTransition() const {
    for (const ResolvedTransition& t : controller_->anyStateTransitions()) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // target on each step.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) return &t;
    }
    for (const ResolvedTransition& t : controller_->TransitionsFrom(state_))
        if (ConditionsHold(t)) return &t;
    return nullptr;
}

// --- stepping -------------------------------------------------------------------------------

void Animator::Advance(float deltaSeconds) {
    if (!Bound() || !isActiveAndEnabled()) return;
    SyncValues();
    // The state has to be entered before the rate is worked out, because the next line indexes the
    // states with `state_`.
    if (state_ < 0) Enter(controller_->defaultState(), 0);
    // Both factors multiply: `speed` 2, a state speed of 1.5 and a 0.02 s frame give a step of
    // 0.06 s. A non-finite or negative value turns into 0, which skips events and transitions and
    // goes straight to the pose.
    const double rate = std::isfinite(speed) && speed > 0 ? speed * controller_->states()[state_].speed : 0.0;
    const double step = std::isfinite(deltaSeconds) && deltaSeconds > 0 ? deltaSeconds * rate : 0.0;
    if (step > 0) {
        const double from = time_;
        const bool includeFrom = fresh_;
        // Cleared before the events fire, because a handler that calls Play sets it again for the
        // new state, and clearing it later would lose that state's first events.
        fresh_ = false;
        // Moved before the events fire, so a handler asking for the normalised time gets the end
        // of this step and not the event's own time.
        time_ += step;
        switch (FireEvents(from, time_, includeFrom)) {
        case DispatchResult::GONE:
            return;
        // A handler has already chosen what plays, so no transition is tested in this step.
        // ApplyPose shows the new state, or returns at once if the animator was disabled or reset.
        case DispatchResult::STATE_CHANGED:
            ApplyPose();
            return;
        case DispatchResult::CONTINUE:
            break;
        }
        SyncValues(); // a handler may have grown the shared controller
        if (const ResolvedTransition* t = PickTransition()) {
            const int target = t->to;
            // Only triggers tested by the transition taken are used up; others stay set. They are
            // cleared before the new state's events fire, so a handler there can set the same
            // trigger again.
            for (const ResolvedCondition& c : t->conditions)
                if (controller_->parameters()[c.parameter].type == AnimatorParameterType::TRIGGER)
                    values_[c.parameter].boolValue = false;
            // Time past the switch is not carried over: the new state starts at 0 however far the
            // step overshot the exit time.
            Enter(target, 0);
            // The events at time 0 are fired by the next line, so leaving the flag set would fire
            // them a second time on the next step.
            fresh_ = false;
            if (FireEvents(0, 0, true) == DispatchResult::GONE) return;
        }
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    if (!Bound() || state_ < 0 || !isActiveAndEnabled()) return;
    const std::shared_ptr<const AnimatorController> controller = controller_;
    const AnimatorState& state = controller->states()[state_];
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    if (!clip || clip->tracks().empty()) return;
    const double length = clip->length();
    double at = std::min(time_, length);
    // On a 2 s clip, 4.5 s reads the pose at 0.5 s when looping and holds the 2 s pose otherwise.
    // The length test keeps fmod from a zero divisor, which would give NaN.
    if (state.loop && length > 0) at = std::fmod(time_, length);
    const auto& tracks = clip->tracks();
    // Enter and ResetPlayback empty the list, so a size mismatch marks the first pose of a state.
    // Entry i then belongs to track i.
    if (bindings_.size() != tracks.size()) bindings_.assign(tracks.size(), Ref<GameObject>());
    const ObjectHandle self = Handle();
    const std::uint64_t serial = serial_;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The reference is read anew for each track, as an earlier track may have run code that
        // destroyed a target.
        GameObject* target = bindings_[i].Get();
        if (!target) {
            // Looked up again each frame until found: children may be added after the state starts.
            target = AnimationClip::ResolvePath(gameObject(), tracks[i].path);
            bindings_[i] = target;
        }
        if (!target) continue;
        tracks[i].Apply(*target, static_cast<float>(at));
        // An active track may run OnEnable/OnDisable code that ends this animator's playback.
        if (ObjectRegistry::Get(self) != this || serial_ != serial || !isActiveAndEnabled()) return;
    }
}

// --- lifecycle ------------------------------------------------------------------------------

void Animator::OnEnable() {
    AnimatorSystem::Instance().Register(this);
}

// Raising the serial through ResetPlayback also stops a step or pose in progress. The values go
// back to their defaults here and OnEnable resets nothing, so a parameter set while disabled is
// still there at the next start.
void Animator::OnDisable() {
    AnimatorSystem::Unregister(this);
    ResetPlayback();
}

} // namespace engine::anim
