/*
 * Decides whether a mode button opens its mode or explains why it is closed. Start compares the
 * variant's unlock week with the player's story progress once; an open button is left with its own
 * listeners, while a locked one has them replaced by the message. The message and the lock test
 * both go through the virtual GetUnlockWeek, so they agree on the week.
 */
#include "game/screens/modeselect/ModeLocker.h"

#include "engine/debug/Log.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TextUtil.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

// Keeps a configured week within the weeks that exist: 8 configured with 5 available gives 5.
// Without a level controller the configured value is used as it is.
int ModeLocker::CappedWeek(int configured) {
    LevelController* level = LevelController::ins();
    return level ? std::min(configured, level->GetMaxWeek()) : configured;
}

// WEEK is the name of a GameConfig value, read again on each call; the classes themselves are
// declared by the header's macro.
#define GAME_MODE_LOCKER_WEEK(NAME, WEEK)                                                                    \
    int NAME::GetUnlockWeek() const {                                                                        \
        return CappedWeek(GameConfig::WEEK);                                                                 \
    }

GAME_MODE_LOCKER_WEEK(ChallengeModeLocker, CHALLENGE_MODE_UNLOCK_WEEK)
GAME_MODE_LOCKER_WEEK(CharacterTestModeLocker, CHARACTER_TEST_MODE_UNLOCK_WEEK)
GAME_MODE_LOCKER_WEEK(NodeUpModeLocker, NOTE_UP_MODE_UNLOCK_WEEK)
GAME_MODE_LOCKER_WEEK(ShottingGameModeLocker, SHOOTING_GAME_MODE_UNLOCK_WEEK)
GAME_MODE_LOCKER_WEEK(TilesHopModeLocker, TILES_HOP_MODE_UNLOCK_WEEK)
GAME_MODE_LOCKER_WEEK(TwoRallekModeLocker, DUEL_MODE_UNLOCK_WEEK)

#undef GAME_MODE_LOCKER_WEEK

bool ModeLocker::IsLocked() const {
    LevelController* level = LevelController::ins();
    const int unlocked = level ? level->GetMaxWeekUnlocked(GameMode::StoryMode) : 0;
    // Equality still locks: with unlock week 3 the mode is closed while the highest unlocked week
    // is 3 and opens at 4. Without a level controller the progress counts as 0.
    return GetUnlockWeek() >= unlocked;
}

std::string ModeLocker::GetUnlockWeekLabel() const {
    const int week = GetUnlockWeek();
    if (LevelController* level = LevelController::ins()) {
        const std::vector<Song> songs = level->GetWeekSong(week);
        if (!songs.empty()) return songs.front().singer;
    }
    // A week of 0 or less has no ordinal: it means the first week is still to be cleared.
    if (week <= 0) return "the first week";
    return "Week " + TextUtil::OrdinalSuffix(week);
}

std::string ModeLocker::LockedMessage() const {
    TextTranslator* translator = TextTranslator::Instance();
    std::string message = translator ? translator->GetCurrentLanguageText(TextId(), EnglishMessage())
                                     : std::string(EnglishMessage());
    const std::string label = GetUnlockWeekLabel();
    // The search resumes after the inserted label, so a label that itself contained {0} could not
    // make this loop forever.
    for (std::size_t at = message.find("{0}"); at != std::string::npos;
         at = message.find("{0}", at + label.size()))
        message.replace(at, 3, label);
    return message;
}

void ModeLocker::ShowLockedMessage() {
    if (SomethingWentWrong* warning = modeWarning.Get()) warning->ShowWarning(LockedMessage());
}

void ModeLocker::Start() {
    lockedButton = engine::Ref<engine::ui::Button>(gameObject()->GetComponent<engine::ui::Button>());
    const bool locked = IsLocked();
    if (lockIcon) lockIcon->SetActive(locked);
    ENGINE_LOG_INFO("mode locker '{}': unlock week {}, {}", gameObject()->name, GetUnlockWeek(),
                    locked ? "locked" : "open");
    engine::ui::Button* button = lockedButton.Get();
    if (!locked || !button) return;
    button->colors.normalColor = {0.5f, 0.5f, 0.5f, 1};
    // The old listeners go before the new one is added; otherwise a click would still open the
    // mode, or the message would be removed too.
    TextUtil::ClearButtonListeners(button);
    engine::Ref<ModeLocker> self(this);
    button->onClick.AddListener([self] {
        if (ModeLocker* locker = self.Get()) locker->ShowLockedMessage();
    });
}

} // namespace game
