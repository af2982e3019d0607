/*
 * Builds a controller from JSON in one pass per section, run in dependency order: parameters,
 * clips, states, then transitions. The member readers turn a missing or wrong-kind value into none
 * or a default, and the section readers decide whether the entry can live without it. Clips are
 * gathered in the reader's own map and reach the controller through the states that name them.
 * Names, duplicates and references between entries are left to the controller's Add methods, which
 * refuse and log. The file loader reads the text and hands it to the same parser.
 */
#include "engine/anim/AnimatorControllerJson.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine::anim {
namespace {
using nlohmann::json;

// A finite double kept within the float range, so that no value read becomes infinite.
float ToFloat(double value) {
    // Just under the largest float (about 3.4e38), so 1e300 becomes 3e38 instead of overflowing in
    // the cast. Clamping would not catch a NaN, which is why callers test isfinite first.
    constexpr double LIMIT = 3.0e38;
    return static_cast<float>(std::clamp(value, -LIMIT, LIMIT));
}

// Forgiving member reads: a missing or null value gives the default, a value of another kind
// gives the default and a log line naming where it was.
class Reader {
public:
    // The resolver must be callable, because ReadKey calls it without a check;
    // ParseAnimatorController replaces an empty one before it gets here.
    Reader(std::string controllerName, SpriteResolver resolveSprite)
        : controller_(std::move(controllerName)), resolveSprite_(std::move(resolveSprite)) {}

    // Static and silent, so it also serves before a reader exists and where absence is normal. The
    // pointer leads into `object` and is good only while that JSON value lives. A list entry that
    // is not an object simply has no members.
    static const json* Member(const json& object, const char* key) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(key);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }

    void Warn(std::string_view where, std::string_view what) const {
        ENGINE_LOG_WARN("animator controller '{}': {}: {}", controller_, where, what);
    }

    // None covers both absent and wrong kind, but only the second is logged here; a caller that
    // requires the number logs its own line. Integers and fractions are both accepted.
    std::optional<double> Number(const json& object, const char* key, std::string_view where) const {
        const json* v = Member(object, key);
        if (!v) return std::nullopt;
        if (v->is_number() && std::isfinite(v->get<double>())) return v->get<double>();
        Warn(where, std::string("\"") + key + "\" is not a number");
        return std::nullopt;
    }
    float Float(const json& object, const char* key, float whenAbsent, std::string_view where) const {
        auto n = Number(object, key, where);
        if (!n) return whenAbsent;
        return ToFloat(*n);
    }
    int Int(const json& object, const char* key, int whenAbsent, std::string_view where) const {
        auto n = Number(object, key, where);
        if (!n) return whenAbsent;
        // Drops the fraction toward zero, then clamps before the cast, since casting a double
        // outside the int range is undefined. 2.9 gives 2, -2.9 gives -2 and 1e12 gives
        // 2147483647.
        return static_cast<int>(std::clamp(std::trunc(*n), -2147483648.0, 2147483647.0));
    }
    bool Bool(const json& object, const char* key, bool whenAbsent, std::string_view where) const {
        const json* v = Member(object, key);
        if (!v) return whenAbsent;
        // Strict: 0, 1 or "true" in quotes are logged and give the default.
        if (v->is_boolean()) return v->get<bool>();
        Warn(where, std::string("\"") + key + "\" is not true or false");
        return whenAbsent;
    }
    // An empty string counts as present and is returned as such, so callers that cannot use one
    // test for it themselves.
    std::optional<std::string> Text(const json& object, const char* key, std::string_view where) const {
        const json* v = Member(object, key);
        if (!v) return std::nullopt;
        if (v->is_string()) return v->get<std::string>();
        Warn(where, std::string("\"") + key + "\" is not a string");
        return std::nullopt;
    }
    // Null means there is nothing to walk; an empty list is returned like any other and its loop
    // runs zero times.
    const json* List(const json& object, const char* key, std::string_view where) const {
        const json* v = Member(object, key);
        if (!v) return nullptr;
        if (v->is_array()) return v;
        Warn(where, std::string("\"") + key + "\" is not a list");
        return nullptr;
    }
    // [a, b] or [a, b, c] (or up to `most` numbers); none when it is anything else.
    static std::optional<std::array<float, 4>> Numbers(const json& value, std::size_t least, std::size_t most,
                                                       std::array<float, 4> defaults) {
        // `most` must not exceed 4, the size of the array written below. Checking the size first
        // keeps the index in range.
        if (!value.is_array() || value.size() < least || value.size() > most) return std::nullopt;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) return std::nullopt;
            // Overwrites the defaults from the front, so what the list leaves out keeps its
            // default: [2, 3] over {0, 0, 1, 0} gives {2, 3, 1, 0}.
            defaults[i] = ToFloat(value[i].get<double>());
        }
        return defaults;
    }

    void ReadParameters(const json& root, AnimatorController& out) const;
    void ReadClips(const json& root);
    void ReadStates(const json& root, AnimatorController& out) const;
    void ReadTransitions(const json& root, AnimatorController& out) const;

private:
    std::shared_ptr<AnimationClip> ReadClip(const json& value, std::size_t index) const;
    void ReadTrack(const json& value, AnimationClip& clip, const std::string& where, float& lastTime) const;
    bool ReadKey(const json& key, AnimatedProperty property, const std::string& path, AnimationClip& clip,
                 const std::string& where) const;
    void ReadEvents(const json& value, AnimationClip& clip, const std::string& where) const;

    // Copied from the controller before reading starts, so that each log line can say which
    // controller it concerns.
    std::string controller_;
    SpriteResolver resolveSprite_;
    // Filled by ReadClips and looked up by ReadStates. It goes away with the reader, so a clip
    // that no state names is not kept.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

// Exact, case-sensitive match; none makes the caller leave the parameter out.
std::optional<AnimatorParameterType> ParameterType(std::string_view text) {
    if (text == "trigger") return AnimatorParameterType::TRIGGER;
    if (text == "bool") return AnimatorParameterType::BOOL;
    if (text == "float") return AnimatorParameterType::FLOAT;
    if (text == "int") return AnimatorParameterType::INT;
    return std::nullopt;
}

// The property decides which kind of "value" ReadKey accepts, so a track without a known one
// cannot be read at all.
std::optional<AnimatedProperty> Property(std::string_view text) {
    if (text == "localPosition") return AnimatedProperty::LOCAL_POSITION;
    if (text == "localScale") return AnimatedProperty::LOCAL_SCALE;
    if (text == "localRotation") return AnimatedProperty::LOCAL_ROTATION;
    if (text == "active") return AnimatedProperty::ACTIVE;
    if (text == "sprite") return AnimatedProperty::SPRITE;
    if (text == "color") return AnimatedProperty::COLOR;
    if (text == "alpha") return AnimatedProperty::ALPHA;
    return std::nullopt;
}

// None here costs the whole transition, see ReadTransitions.
std::optional<AnimatorConditionMode> ConditionMode(std::string_view text) {
    if (text == "if") return AnimatorConditionMode::IF;
    if (text == "ifNot") return AnimatorConditionMode::IF_NOT;
    if (text == "greater") return AnimatorConditionMode::GREATER;
    if (text == "less") return AnimatorConditionMode::LESS;
    if (text == "equals") return AnimatorConditionMode::EQUALS;
    if (text == "notEqual") return AnimatorConditionMode::NOT_EQUAL;
    return std::nullopt;
}

void Reader::ReadParameters(const json& root, AnimatorController& out) const {
    const json* list = List(root, "parameters", "parameters");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& p = (*list)[i];
        const std::string where = "parameter " + std::to_string(i);
        const auto name = Text(p, "name", where);
        const auto typeText = Text(p, "type", where);
        const auto type = typeText ? ParameterType(*typeText) : std::nullopt;
        if (!name || !type) {
            Warn(where, "needs a \"name\" and a \"type\" of trigger, bool, float or int; left out");
            continue;
        }
        AnimatorParameter param{*name, *type};
        // "default" is read as the kind the type calls for, so a bool parameter with "default": 1
        // is logged and starts false. On a trigger it is ignored.
        switch (*type) {
        case AnimatorParameterType::BOOL:
            param.defaultBool = Bool(p, "default", false, where);
            break;
        case AnimatorParameterType::FLOAT:
            param.defaultFloat = Float(p, "default", 0, where);
            break;
        case AnimatorParameterType::INT:
            param.defaultInt = Int(p, "default", 0, where);
            break;
        case AnimatorParameterType::TRIGGER:
            break;
        }
        // An empty or repeated name gets this far and is refused by the controller, so the result
        // needs no check here.
        out.AddParameter(std::move(param));
    }
}

// Adds one key to the clip. False when the time or value is missing or of the wrong kind, or when
// the clip itself refuses the key; ReadTrack logs all of these the same way.
bool Reader::ReadKey(const json& key, AnimatedProperty property, const std::string& path, AnimationClip& clip,
                     const std::string& where) const {
    const auto time = Number(key, "time", where);
    const json* value = Member(key, "value");
    if (!time || !value) return false;
    const float t = ToFloat(*time);
    switch (property) {
    case AnimatedProperty::LOCAL_POSITION:
    case AnimatedProperty::LOCAL_SCALE: {
        // A two-number scale must keep z at 1, as 0 would flatten the object; a two-number
        // position lies at z 0.
        const float z = property == AnimatedProperty::LOCAL_SCALE ? 1.0f : 0.0f;
        const auto v = Numbers(*value, 2, 3, {0, 0, z, 0});
        if (!v) return false;
        const Vec3 vec((*v)[0], (*v)[1], (*v)[2]);
        return property == AnimatedProperty::LOCAL_POSITION ? clip.AddPositionKey(path, t, vec)
                                                            : clip.AddScaleKey(path, t, vec);
    }
    case AnimatedProperty::LOCAL_ROTATION:
    case AnimatedProperty::ALPHA: {
        if (!value->is_number() || !std::isfinite(value->get<double>())) return false;
        const float f = ToFloat(value->get<double>());
        return property == AnimatedProperty::ALPHA ? clip.AddAlphaKey(path, t, f)
                                                   : clip.AddRotationKey(path, t, f);
    }
    case AnimatedProperty::ACTIVE:
        if (!value->is_boolean()) return false;
        return clip.AddActiveKey(path, t, value->get<bool>());
    case AnimatedProperty::SPRITE:
        if (!value->is_string()) return false;
        // Sprite keys are resolved here, while the data is read, and the clip is given the result.
        return clip.AddSpriteKey(path, t, resolveSprite_(value->get<std::string>()));
    case AnimatedProperty::COLOR: {
        // With three numbers the colour is opaque: [1, 0, 0] becomes (1, 0, 0, 1).
        const auto v = Numbers(*value, 3, 4, {0, 0, 0, 1});
        if (!v) return false;
        return clip.AddColorKey(path, t, Color((*v)[0], (*v)[1], (*v)[2], (*v)[3]));
    }
    }
    // Every case above returns, so only a property without a case ends here, and its key counts as
    // unusable.
    return false;
}

// `lastTime` is carried from track to track and only ever grows; ReadClip uses it as the length
// when the data gives none.
void Reader::ReadTrack(const json& value, AnimationClip& clip, const std::string& where,
                       float& lastTime) const {
    const std::string path = Text(value, "path", where).value_or("");
    const auto propertyText = Text(value, "property", where);
    const auto property = propertyText ? Property(*propertyText) : std::nullopt;
    if (!property) {
        Warn(where, "has no known \"property\"; left out");
        return;
    }
    const json* keys = List(value, "keys", where);
    if (!keys) return;
    for (std::size_t k = 0; k < keys->size(); ++k) {
        const json& key = (*keys)[k];
        if (!ReadKey(key, *property, path, clip, where)) {
            Warn(where, "key " + std::to_string(k) + " has no usable \"time\" and \"value\"; left out");
            continue;
        }
        // Runs only for a key the clip accepted, so a rejected key cannot stretch the clip.
        // ReadKey has already found the time valid, so the default of 0 is not used.
        lastTime = std::max(lastTime, Float(key, "time", 0, where));
    }
}

// Runs after ReadClip has set the length.
void Reader::ReadEvents(const json& value, AnimationClip& clip, const std::string& where) const {
    const json* events = List(value, "events", where);
    if (!events) return;
    for (std::size_t i = 0; i < events->size(); ++i) {
        const json& e = (*events)[i];
        const std::string at = where + " event " + std::to_string(i);
        const auto time = Number(e, "time", at);
        const auto function = Text(e, "function", at);
        if (!time || !function || function->empty()) {
            Warn(at, "needs a \"time\" and a \"function\"; left out");
            continue;
        }
        // One argument at most, tried in the order string, float, int. A "string" of the wrong
        // kind falls through to the others, but "float" is chosen by mere presence: with "float":
        // "x" and "int": 3 the argument is the float 0. With none of them it stays as default
        // constructed.
        AnimationEventArg arg;
        if (auto s = Text(e, "string", at))
            arg = AnimationEventArg::String(*s);
        else if (Member(e, "float"))
            arg = AnimationEventArg::Float(Float(e, "float", 0, at));
        else if (Member(e, "int"))
            arg = AnimationEventArg::Int(Int(e, "int", 0, at));
        clip.AddEvent(ToFloat(*time), *function, std::move(arg));
    }
}

// Null when the clip has no name, since states could not refer to it. Bad tracks, keys or events
// cost only themselves.
std::shared_ptr<AnimationClip> Reader::ReadClip(const json& value, std::size_t index) const {
    std::string where = "clip " + std::to_string(index);
    const auto name = Text(value, "name", where);
    if (!name || name->empty()) {
        Warn(where, "has no \"name\"; left out");
        return nullptr;
    }
    where = "clip '" + *name + "'";
    // Length 0 is a placeholder until SetLength below.
    auto clip = std::make_shared<AnimationClip>(*name, 0.0f, Bool(value, "loop", false, where));
    // Events are checked against the length, so it is settled first: from the data when given,
    // else from the last key or event.
    float lastTime = 0;
    // A first look at the event times alone, before any event is added. With keys up to 0.5 and an
    // event at 0.8, `lastTime` ends at 0.8.
    if (const json* events = List(value, "events", where))
        for (const json& e : *events)
            if (auto t = Number(e, "time", where); t && *t > 0) lastTime = std::max(lastTime, ToFloat(*t));
    if (const json* tracks = List(value, "tracks", where))
        for (std::size_t i = 0; i < tracks->size(); ++i)
            ReadTrack((*tracks)[i], *clip, where + " track " + std::to_string(i), lastTime);
    // A given length wins even when it is shorter than the last key. One that is not a number is
    // logged and treated as absent.
    const auto length = Number(value, "length", where);
    clip->SetLength(length ? ToFloat(*length) : lastTime);
    ReadEvents(value, *clip, where);
    return clip;
}

void Reader::ReadClips(const json& root) {
    const json* list = List(root, "clips", "clips");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto clip = ReadClip((*list)[i], i);
        if (!clip) continue;
        // The map keeps its existing entry when the name is taken, so the first clip of a name
        // wins.
        if (!clips_.emplace(clip->name, clip).second)
            Warn("clip '" + clip->name + "'", "name taken; left out");
    }
}

void Reader::ReadStates(const json& root, AnimatorController& out) const {
    const json* list = List(root, "states", "states");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& s = (*list)[i];
        std::string where = "state " + std::to_string(i);
        const auto name = Text(s, "name", where);
        if (!name) {
            Warn(where, "has no \"name\"; left out");
            continue;
        }
        where = "state '" + *name + "'";
        AnimatorState state;
        state.name = *name;
        // A state with an unknown clip name is still added, without a clip, so that transitions
        // naming the state remain valid.
        if (auto clipName = Text(s, "clip", where)) {
            auto it = clips_.find(*clipName);
            if (it != clips_.end())
                state.clip = it->second;
            else
                Warn(where, "no clip '" + *clipName + "'; the state plays nothing");
        }
        state.speed = Float(s, "speed", 1, where);
        // The clip has to be looked up first, as its own loop flag is the default here; without a
        // clip the default is false.
        state.loop = Bool(s, "loop", state.clip && state.clip->loop, where);
        // File order matters: the first state the controller accepts becomes the default state.
        out.AddState(std::move(state));
    }
    // Comes after the loop because the controller refuses a name it does not have yet. Without
    // this member the first state stays the default.
    if (auto first = Text(root, "defaultState", "defaultState")) out.SetDefaultState(*first);
}

void Reader::ReadTransitions(const json& root, AnimatorController& out) const {
    const json* list = List(root, "transitions", "transitions");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& t = (*list)[i];
        const std::string where = "transition " + std::to_string(i);
        AnimatorTransition transition;
        transition.fromAnyState = Bool(t, "anyState", false, where);
        transition.from = Text(t, "from", where).value_or("");
        transition.to = Text(t, "to", where).value_or("");
        // The mere presence of a number turns the exit time on, so "exitTime": 0 differs from
        // leaving it out. Null counts as absent.
        if (auto exit = Number(t, "exitTime", where)) {
            transition.hasExitTime = true;
            transition.exitTime = ToFloat(*exit);
        }
        transition.canTransitionToSelf = Bool(t, "canTransitionToSelf", true, where);
        // One unreadable condition drops the whole transition. Skipping just that condition would
        // leave a transition that is taken more easily than the data asked for.
        bool usable = true;
        if (const json* conditions = List(t, "conditions", where)) {
            for (const json& c : *conditions) {
                const auto parameter = Text(c, "parameter", where);
                const auto modeText = Text(c, "mode", where);
                const auto mode = modeText ? ConditionMode(*modeText) : std::nullopt;
                if (!parameter || !mode) {
                    Warn(where,
                         "a condition needs a \"parameter\" and a known \"mode\"; transition left out");
                    usable = false;
                    break;
                }
                // Without a "threshold" the condition gets 0. Whether the mode fits the
                // parameter's type is checked by AddTransition.
                transition.conditions.push_back({*mode, *parameter, Float(c, "threshold", 0, where)});
            }
        }
        // Unknown states or parameters, and a transition with neither condition nor exit time, are
        // refused in AddTransition, so nothing is checked here.
        if (usable) out.AddTransition(transition);
    }
}
} // namespace

std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view jsonText,
                                                            const SpriteResolver& resolveSprite) {
    auto controller = std::make_shared<AnimatorController>();
    // The JSON tree must outlive the reading passes, which hold pointers into it; what the
    // controller keeps is copied out.
    const json root = res::ParseBoundedJson(jsonText, "animator controller");
    if (root.is_discarded() || !root.is_object()) {
        ENGINE_LOG_ERROR("animator controller: the text is not a JSON object; an empty controller is used");
        return controller;
    }
    // Read before the reader is made, because the reader takes the name for its log lines. A name
    // that is not a string is passed over and stays empty.
    if (const json* name = Reader::Member(root, "name"); name && name->is_string())
        controller->name = name->get<std::string>();
    Reader reader(controller->name, resolveSprite ? resolveSprite : MakeResourceSpriteResolver());
    // The order is fixed: states look up clips by name, and transitions are checked against the
    // states and parameters already added. Run earlier, ReadTransitions would have its entries
    // refused.
    reader.ReadParameters(root, *controller);
    reader.ReadClips(root);
    reader.ReadStates(root, *controller);
    reader.ReadTransitions(root, *controller);
    return controller;
}

// Never null: an unreadable file gives a new empty controller, and readable text gets whatever
// ParseAnimatorController makes of it.
std::shared_ptr<AnimatorController> LoadAnimatorController(const std::filesystem::path& path,
                                                           const SpriteResolver& resolveSprite) {
    const auto text = store::ReadTextFile(path);
    if (!text) {
        ENGINE_LOG_ERROR("animator controller: cannot read '{}'; an empty controller is used", path.string());
        return std::make_shared<AnimatorController>();
    }
    return ParseAnimatorController(*text, resolveSprite);
}

} // namespace engine::anim
