#pragma once
// The developer console's commands on the player's data: no-death play, week and challenge
// unlocks, a character swap, a shifted calendar, coins, a look at one stored value and bulk
// unlocks of characters, note themes, songs and skins. When its object starts it hides its test
// objects and registers the commands, in the order "help" shows them. The commands keep no state
// of their own; the ones that change coins, unlocks or dates mark the run so that its scores are
// not posted.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// The debug console's commands.
class DebugList : public engine::Component {
public:
    ENGINE_COMPONENT(DebugList)

    /// Hidden when the object starts.
    std::vector<engine::Ref<engine::GameObject>> listTestObjects;

    /// Hides the test objects, then registers the ten commands with the console.
    void Start() override;
    /// Registers the ten commands (again) with the console.
    static void RegisterCommands();

    /// "kc": no death while value >= 0; a negative value clears it.
    static void NotDie(int value);
    /// "uw": the story weeks numbered 0..week that exist unlocked and completed, current week = week.
    static void UnlockStoryModeWeek(int week);
    /// "un": the same for the rising-note story.
    static void UnlockNoteUpModeWeek(int week);
    /// "sc": toggles the swap flag; a running game swaps its stage's characters.
    static void SwapCharacter();
    /// "uac": every challenge counts as passed.
    static void UnlockAllChallenge();
    /// "dct": shifts the game's calendar to "dd/MM/yyyy HH:mm:ss"; any other text stores nothing.
    static void DebugChangeTime(std::string_view text);
    /// "drt": the calendar back to the device's.
    static void DebugResetTime();
    /// "dsc": the player's coins.
    static void DebugSetPlayerCoin(int coins);
    /// "dgpp": logs the key's stored int, float and text (0, 0 and empty when absent).
    static void DebugGetPreferenceInfo(std::string_view key);
    /// "duac": unlocks every item of one collection (kinds 0..8); any other kind does nothing.
    static void DebugUnlockAllCharacter(int kind);

    /// The date of an exact "dd/MM/yyyy HH:mm:ss" text read as local time; none for any other text.
    static std::optional<std::chrono::system_clock::time_point> ParseDebugDate(std::string_view text);
};

/// Creates the run's debug list (once) and so registers its commands.
void EnsureDebugList();

} // namespace game
