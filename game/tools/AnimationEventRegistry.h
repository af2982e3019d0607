#pragma once
// The operations a stage's animation clips may call, by name. A clip event carries a name and at
// most one argument; the name picks the operation and the argument's kind picks among operations
// of the same name ("AddGameScore" with a float multiplies the score, with an int adds to it).
// The names and kinds are part of the stage file format: a stage made for this game calls them as
// listed, and a name or kind the table does not hold (a stage made for a later version) is left
// alone with one log line.
//
// Arguments that name objects arrive as text in the clip file: a path below the stage's root, or
// a resource path for controllers, sounds and note mappings.

#include "engine/anim/AnimationEventArg.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class GameController;
class MapData;

/// What an operation expects as its argument, as the clip file writes it.
enum class AnimationEventArgKind {
    NONE,                ///< nothing (whatever the event carries is not read)
    FLOAT,               ///< "float" (an "int" is taken too when no int form exists)
    INT,                 ///< "int"
    TEXT,                ///< "string": a plain text, a pair "a:b" or a range "x,y,z:x,y,z"
    STAGE_OBJECT,        ///< "string": a path below the stage's root
    ANIMATOR_CONTROLLER, ///< "string": resource path of an animator controller
    AUDIO_CLIP,          ///< "string": resource path of a sound
    NOTE_MAPPING,        ///< "string": resource path of a note-mapping asset
    ACTION_EVENT,        ///< "string": the name of an achievement action
};

/// What an operation is given when a clip calls it.
struct AnimationEventCall {
    /// The object whose animator fired the event (the receiver's object).
    engine::GameObject& self;
    /// The running game; operations are only called while there is one.
    GameController& game;
    /// The game's stage; may be null (before the stage is loaded).
    MapData* stage;
    /// The event's argument, already checked against the operation's kind.
    const engine::anim::AnimationEventArg& arg;
};

/// A name -> (argument kind, operation) table.
class AnimationEventRegistry {
public:
    using Operation = std::function<void(const AnimationEventCall&)>;

    /// One form of an operation.
    struct Entry {
        AnimationEventArgKind kind = AnimationEventArgKind::NONE;
        Operation run;
    };

    /// Adds a form of `name`; a second form of the same name and kind replaces the first.
    void Add(std::string name, AnimationEventArgKind kind, Operation run);
    /// The form of `name` that takes an argument of type `given`; null when the name is unknown
    /// or no form takes it.
    const Entry* Find(std::string_view name, engine::anim::AnimationEventArgType given) const;
    /// True when some form of `name` exists.
    bool Knows(std::string_view name) const;

    /// The operations of this game (built once).
    static const AnimationEventRegistry& Stage();

private:
    std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

class Singer;

/// The character a stage event's `who` names: 0 the stage's partner, 1 the character the player
/// plays (on either side), anything else the other side's.
Singer* StageCharacterByWho(const MapData& stage, int who);

/// Fills `registry` with this game's stage operations (AnimationToolOperations*.cpp).
void AddHealthOperations(AnimationEventRegistry& registry);
void AddCameraOperations(AnimationEventRegistry& registry);
void AddStageOperations(AnimationEventRegistry& registry);

} // namespace game
