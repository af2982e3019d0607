/*
 * Start and OnEnable both lead into one coroutine, and two flags make sure it is launched a single
 * time. The coroutine reads the level controller, fills the labels in timed steps, then takes one
 * of two endings: it shows just the cleared week on the map, or it also announces the next week.
 * UI references are resolved again after each wait, since an object may be gone by the time the
 * coroutine resumes. Both endings finish by setting isResultShown.
 */
#include "game/screens/results/QivWeekClear.h"

#include "engine/debug/Log.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/StringUtils.h"
#include "game/core/text/TextTranslator.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/selection/songs/WeekProgressionUI.h"
#include "game/songs/LevelController.h"

#include <cctype>
#include <fmt/format.h>

namespace game {
namespace {
// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The English name doubles as the lookup text for the translator. A value outside 0 to 3 reads as
// the hardest: 2 gives "HARD", while 4 or -1 gives "HELL".
std::string DifficultyName(GameDifficulty difficulty) {
    static const char* names[] = {"EASY", "NORMAL", "HARD", "HELL"};
    const int i = static_cast<int>(difficulty);
    return i >= 0 && i < 4 ? names[i] : "HELL";
}
} // namespace

std::string QivWeekClear::NextWeekText(const std::vector<Song>& songs) {
    // front() below needs at least one song.
    if (songs.empty()) return {};
    std::string names;
    for (std::size_t i = 0; i < songs.size(); ++i) names += (i ? " - " : "") + songs[i].songName;
    return "<color=#FBEF73>" + Upper(songs.front().singer) + "</color>\n" + names;
}

void QivWeekClear::Start() {
    // Must be set before the OnEnable call below, which otherwise returns at its first check.
    started_ = true;
    if (LevelController* level = LevelController::ins(); level && !level->IsTryWeek())
        level->SetWeekCompleteStatus(level->gameMode, level->currentWeek, 1);
    OnEnable();
}

void QivWeekClear::OnEnable() {
    // An enable that comes before Start is ignored, and Start makes up for it. After the first
    // launch, hiding and showing the panel again does not replay the reveal.
    if (!started_ || isResultShown || revealStarted_) return;
    revealStarted_ = true;
    StartCoroutine(ShowResultCor());
}

engine::Routine QivWeekClear::ShowResultCor() {
    const LevelController* level = LevelController::ins();
    // Without a level controller the reveal ends here: isResultShown stays false, and
    // revealStarted_ keeps it from being tried again.
    if (!level) co_return;
    AudioManager2* audio = AudioManager2::Instance();
    const TextTranslator* translator = TextTranslator::Instance();
    // The bonus is known as the panel opens; its line stands with the panel rather than blank
    // through the reveal of the score lines.
    const int coins = level->GetCoinBonusWhenClearWeek();
    if (auto* panel = coinRewardInfo.Get()) {
        panel->gameObject()->SetActive(coins >= 1);
        if (coins >= 1) panel->SetInfo(coins, 1);
    }
    co_await engine::Seconds{0.5f * timeScale};
    const int week = level->weekScore;
    // The key joins the event id, "week-" and the week: an eventId of "ev-" and week 3 give
    // "ev-week-3".
    const int best = PlayerDataStore::GetHighScore(level->gameMode, level->eventId + "week-" +
                                                                        std::to_string(level->currentWeek));
    const Song* song = level->GetCurrentSong();
    const std::string info =
        (song ? Upper(song->singer) : std::string()) + " - " +
        translator->GetCurrentLanguageTextByContentDefault(DifficultyName(level->gameDifficultMode));
    std::string scoreLine;
    // The pattern is a translated text known only at run time, so a damaged placeholder makes fmt
    // throw. The built-in English pattern then takes its place and the scores still appear.
    try {
        // The larger of the two is shown as the high score, so a week of 52000 over a stored 48000
        // reads 52000 in both places.
        scoreLine = fmt::format(fmt::runtime(translator->GetCurrentLanguageTextByContentDefault(
                                    "\nScore:{0} - <color=#FBEF73>High score: {1}</color>")),
                                StringUtils::FormatThousands(week),
                                StringUtils::FormatThousands(std::max(week, best)));
    } catch (const fmt::format_error&) {
        scoreLine = fmt::format("\nScore:{0} - <color=#FBEF73>High score: {1}</color>",
                                StringUtils::FormatThousands(week),
                                StringUtils::FormatThousands(std::max(week, best)));
    }
    engine::Ref<engine::ui::Text> text = txtResult;
    if (auto* t = text.Get()) t->SetText("");
    co_await engine::Seconds{1.0f * timeScale};
    audio->PlaySFX("confirmMenu");
    if (auto* t = text.Get()) t->SetText(info);
    co_await engine::Seconds{0.5f * timeScale};
    audio->PlaySFX("confirmMenu");
    // Appends to what the label holds; scoreLine starts with a line break, so it lands under the
    // singer and difficulty.
    if (auto* t = text.Get()) t->SetText(t->text() + scoreLine);
    co_await engine::Seconds{0.5f * timeScale};

    const std::string nextWeek = LevelController::GetNextWeekIdCanUnlock(level->currentWeek);
    const std::vector<Song> songs = nextWeek.empty() ? std::vector<Song>{} : level->GetWeekSong(nextWeek);
    const int currentWeek = level->currentWeek;
    const bool tryWeek = level->IsTryWeek();
    engine::Ref<WeekProgressionUI> map = weekProgressionUI;
    // Nothing to announce: no next week with songs, a try week, or a next week that is already
    // unlocked. The order matters, as an empty id gives empty songs and the unlock lookup is then
    // not reached.
    if (songs.empty() || tryWeek || PlayerDataStore::IsWeekUnlocked(level->gameMode, nextWeek)) {
        if (map) {
            map->gameObject()->SetActive(true);
            co_await engine::Seconds{1.0f * timeScale};
            if (auto* m = map.Get()) m->ScrollToWeek(currentWeek, tryWeek ? 0.5f : 1.0f);
            // A try week gets the scroll but not the clear animation, just as Start did not mark
            // it complete.
            if (!tryWeek) {
                co_await engine::Seconds{1.0f * timeScale};
                if (auto* m = map.Get()) m->PlayAnimClearWeek(currentWeek);
            }
        }
        // Set with or without a map, so whoever waits for the flag is not held up by a missing
        // optional reference.
        isResultShown = true;
        ENGINE_LOG_INFO("week clear: week {} ({} coins)", currentWeek, coins);
        co_return;
    }
    audio->PlaySFX("confirmMenu");
    if (auto* t = txtResult2.Get()) t->SetText(NextWeekText(songs));
    if (auto* g = gUnlockWeek.Get()) g->SetActive(true);
    if (map) {
        map->gameObject()->SetActive(true);
        co_await engine::Seconds{1.0f * timeScale};
        if (auto* m = map.Get()) m->ScrollToWeek(currentWeek, 0.5f);
        co_await engine::Seconds{1.0f * timeScale};
        if (auto* m = map.Get()) m->PlayAnimUnlockNextWeek();
    }
    co_await engine::Seconds{0.5f * timeScale};
    isResultShown = true;
    ENGINE_LOG_INFO("week clear: week {} ({} coins), next week {} announced", currentWeek, coins, nextWeek);
}

} // namespace game
