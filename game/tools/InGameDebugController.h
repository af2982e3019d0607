#pragma once
// The developer's panel in a game scene: buttons that hand the running game controller its debug
// operations (another song of the list by index, the same song in another mode, a time skip, the
// end of the song, a forced loss, the character swap and change).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
}

namespace game {

/// Buttons of the in-game debug panel.
class InGameDebugController : public engine::Component {
public:
    ENGINE_COMPONENT(InGameDebugController)

    /// The song index for DebugNextGame.
    engine::Ref<engine::ui::InputField> inputFieldNextGameIndex;

    /// The song at the typed index; a text that is not a whole number does nothing.
    void DebugNextGame();
    void DebugShootingGame();
    /// Swaps the characters, then redraws the health bar at once.
    void DebugSwapCharacter();
    void DebugNoteUpGame();
    void DebugChangeCharacter();
    /// Ends the song as if the music had finished.
    void DebugEndGame();
    void DebugLandscapeGame();
    void DebugFreePlayGame();
    void DebugSkipTime(int seconds);
    /// The base's empty operation: nothing happens.
    void DebugGameOver();
    void DebugTwoRallekGame();
    /// Loses the song now: the health runs out as a missed note would end it.
    void DebugLoseGame();
};

} // namespace game
