#pragma once
// Mode lockers: a component on a mode button of the mode select that keeps the mode closed until
// the player has reached its story week. Decided once, when the locker starts: a locked button is
// greyed, shows its lock icon, and says which week to clear instead of opening the mode.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/presentation/widgets/SomethingWentWrong.h"

#include <string>

namespace game {

/// The base of the lockers; a variant names its week and its message.
class ModeLocker : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<SomethingWentWrong> modeWarning;
    engine::Ref<engine::ui::Button> lockedButton;

    /// The story week that opens the mode.
    virtual int GetUnlockWeek() const = 0;
    /// Shows the locked message in modeWarning.
    virtual void ShowLockedMessage();
    /// The unlock week has not been passed: it is at or above the highest week unlocked in story mode.
    bool IsLocked() const;
    /// The message with the week's label in place of {0}.
    std::string LockedMessage() const;
    /// The singer of the unlock week's first song, else "Week " with the week as an ordinal.
    std::string GetUnlockWeekLabel() const;

    void Start() override;

protected:
    /// The text id and the English message of the variant.
    virtual const char* TextId() const { return "text_3019"; }
    virtual const char* EnglishMessage() const { return "Clear {0} in STORY MODE to unlock this mode"; }
    /// min(configured week, the highest week that exists).
    static int CappedWeek(int configured);
};

#define GAME_MODE_LOCKER(NAME, WEEK, ID, TEXT)                                                               \
    class NAME : public ModeLocker {                                                                         \
    public:                                                                                                  \
        ENGINE_COMPONENT(NAME)                                                                               \
        int GetUnlockWeek() const override;                                                                  \
                                                                                                             \
    protected:                                                                                               \
        const char* TextId() const override { return ID; }                                                   \
        const char* EnglishMessage() const override { return TEXT; }                                         \
    };

GAME_MODE_LOCKER(ChallengeModeLocker, CHALLENGE_MODE_UNLOCK_WEEK, "text_3020",
                 "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hard mode with multi "
                 "target, dare you to play.</color>")
GAME_MODE_LOCKER(CharacterTestModeLocker, CHARACTER_TEST_MODE_UNLOCK_WEEK, "text_3021",
                 "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Play test your "
                 "character</color>")
GAME_MODE_LOCKER(NodeUpModeLocker, NOTE_UP_MODE_UNLOCK_WEEK, "text_3022",
                 "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move "
                 "from bottom to top like original game.</color>")
GAME_MODE_LOCKER(ShottingGameModeLocker, SHOOTING_GAME_MODE_UNLOCK_WEEK, "text_3023",
                 "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hold and drag the Gun "
                 "follow the rhythm (music)</color>")
GAME_MODE_LOCKER(TilesHopModeLocker, TILES_HOP_MODE_UNLOCK_WEEK, "text_3024",
                 "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hop the ball follow "
                 "the music.</color>")
GAME_MODE_LOCKER(TwoRallekModeLocker, DUEL_MODE_UNLOCK_WEEK, "text_3025",
                 "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline "
                 "in single screen.</color>")

#undef GAME_MODE_LOCKER

} // namespace game
