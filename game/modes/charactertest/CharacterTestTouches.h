#pragma once
// The touch rules both character-test games share: a tap takes the player's next note wherever it
// lands, a held finger keeps its hold notes, a lifted one lets them go, and an untouched note makes
// the song wait for the player.

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BoxBase;
class GameController;
class MusicController;

/// The box of a pooled object that is active; none for an inactive or destroyed one.
BoxBase* ActiveBoxOf(const engine::Ref<engine::GameObject>& handle);

/// Where the two games differ in the boxes a touch may take.
struct TouchableBoxRules {
    /// A held finger also keeps the special pools whose tag names a long note.
    bool holdKeepsSpecialLongPools = false;
    /// Nearest the line first; otherwise in the order the boxes were made.
    bool nearestLineFirst = false;
};

/// The player's boxes a touch with `touchIndex` may take; the touch position plays no part.
/// `holdMode` keeps the long pools only, `touchedOnly` the boxes already touched.
std::vector<BoxBase*> FindTouchableBoxes(const GameController& game, const TouchableBoxRules& rules,
                                         bool holdMode, bool touchedOnly, int touchIndex);

/// Runs this frame's touches. A new touch takes the first box `find(false, false, finger)` gives and,
/// when the box survives its hit, holds it and hands it to `onTaken`; a moving or still touch
/// follows its hold boxes, a lifted one releases them. No touches let every held box go. False
/// when a touch left play (the caller then skips its pause check).
bool RunCharacterTestTouches(GameController& game,
                             const std::function<std::vector<BoxBase*>(bool, bool, int)>& find,
                             const std::function<void(BoxBase&)>& onTaken);

/// Sets the song to the box's start when the song is more than `margin` seconds before it; the
/// seconds jumped (0: no jump), for the notes' clock to follow.
float JumpSongToBox(MusicController* music, const BoxBase& box, float margin);

/// The untouched player note that has reached the line at `lineOffset`, which the song should
/// wait at; none while the game already waits or pauses, or plays itself.
BoxBase* NoteToWaitAt(const GameController& game, float lineOffset);

} // namespace game
