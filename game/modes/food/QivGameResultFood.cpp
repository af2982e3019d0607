/*
 * Fills the food result panel in timed steps. ShowResultCor reads the run's score and plate count,
 * compares them with the stored bests, saves a new plate record, and then adds two translated
 * lines to the text with a sound for each. The result counts as shown only after the last pause.
 * SetupButtons leaves just replay and home on offer.
 */
#include "game/modes/food/QivGameResultFood.h"

#include "engine/debug/Log.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/modes/GameMode.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/StringUtils.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/DataTransaction.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {
void On(const engine::Ref<engine::GameObject>& object, bool active) {
    // A button that is not set in the scene is skipped.
    if (auto* o = object.Get()) o->SetActive(active);
}

std::string Thousands(int n) {
    return StringUtils::FormatThousands(static_cast<double>(n));
}

template <class... Args>
std::string Format(std::string_view english, const Args&... args) {
    const std::string translated =
        TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english);
    // The translated text is only known at run time, so a bad field in it shows up as an
    // exception; the English text then takes the same arguments.
    try {
        return fmt::format(fmt::runtime(translated), args...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(english), args...);
    }
}
} // namespace

void QivGameResultFood::SetupButtons() {
    On(btnUnlockAndNext, false);
    On(btnUnlockAndReplay, false);
    On(btnNext, false);
    On(btnReplay, true);
    On(btnHome, true);
    ENGINE_LOG_INFO("result: offers replay and home only");
}

engine::Routine QivGameResultFood::ShowResultCor() {
    const LevelController* level = LevelController::ins();
    const int score = level ? level->currentScore : 0;
    const int bestScore = PlayerDataStore::GetHighScore(GameMode::Food, BEST_SCORE_KEY);
    const int disks = DataTransaction::Instance()->totalDisk;
    const int storedDisks = PlayerDataStore::GetHighScore(GameMode::Food, BEST_DISK_KEY);
    // With 12 plates against a stored 9 the best becomes 12 and is saved; with 7 against 9 nothing
    // is written and the line shows 9.
    const int bestDisks = std::max(disks, storedDisks);
    // Stored before the reveal: leaving early must not lose a new best.
    if (bestDisks > storedDisks) PlayerDataStore::TrySetHighScore(GameMode::Food, BEST_DISK_KEY, bestDisks);
    ENGINE_LOG_INFO("food result: {} plates (best {}), score {} (best {})", disks, bestDisks, score,
                    std::max(score, bestScore));
    const std::string diskLine =
        Format("\nDisk:{0} - <color=#FBEF73>Best : {1}</color>", disks, Thousands(bestDisks));
    // The larger of the two scores is shown, so the high score on screen is never below this run's
    // score.
    const std::string scoreLine = Format("\nScore:{0} - <color=#FBEF73>High score: {1}</color>",
                                         Thousands(score), Thousands(std::max(score, bestScore)));
    AudioManager2* audio = AudioManager2::Instance();
    engine::Ref<engine::ui::Text> text = txtResult;
    // The lambda holds the reference rather than a raw pointer and looks the label up on each
    // call, because the label may go away during the pauses between lines.
    auto append = [text, audio](const std::string& line) {
        audio->PlaySFX("confirmMenu");
        if (auto* t = text.Get()) t->SetText(t->text() + line);
    };
    // Clears the label first, since append adds to whatever text is already there.
    if (auto* t = text.Get()) t->SetText("");
    co_await engine::Seconds{revealStepSeconds};
    append(diskLine);
    co_await engine::Seconds{revealStepSeconds};
    append(scoreLine);
    co_await engine::Seconds{revealStepSeconds};
    // Set after the final pause, so that code reading the flag does not take the panel as complete
    // while lines are still being added.
    isResultShown = true;
}

} // namespace game
