/*
 * Drives the result panel from its first showing to the next level. Start prepares the banner, the
 * buttons and the story score, then calls OnEnable, which starts the reveal coroutine once; that
 * coroutine appends the lines at timed steps and then builds the recommended cards. Except for
 * Home, the buttons go through ThroughNewVersionNotice. Unlocks are written to PlayerDataStore,
 * and GameResultSceneController then loads the next level or replays this one. One price rule runs
 * through it all: online songs carry their own costAds, others cost NUM_ADS_TO_UNLOCK_SONG.
 */
#include "game/screens/results/QivGameResult.h"

#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/GameUtils.h"
#include "game/core/text/StringUtils.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/DataTransaction.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AppOpenAdsManager.h"
#include "game/presentation/flow/BannerAds.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/flow/ToastManager.h"
#include "game/progression/common/InterfaceTexts.h"
#include "game/progression/leaderboards/GameModeLeaderboard.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/screens/GameResultSceneController.h"
#include "game/screens/popups/NoticeControllers.h"
#include "game/screens/popups/RatePopup.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
using leaderboards::GameModeLeaderboardRegistry;

// Decides which button set SetupButtonsByMode uses. A mode not listed here is treated like the
// story: no unlock offers, and Home and Replay only after a loss. A new free-play mode has to be
// added to this list.
bool IsFreePlayMode(GameMode mode) {
    switch (mode) {
    case GameMode::FreePlay:
    case GameMode::TilesHopFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::FreePlayNoteUp:
    case GameMode::FreePlayLandscape:
    case GameMode::FreePlayNoteUpLandscape:
        return true;
    default:
        return false;
    }
}

void On(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

std::string Translate(std::string_view english) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english);
}

// The English name doubles as the text that Translate looks up. Any value other than the first
// three reads as HELL.
std::string DifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return "EASY";
    case GameDifficulty::normal:
        return "NORMAL";
    case GameDifficulty::hard:
        return "HARD";
    default:
        return "HELL";
    }
}

// A translated format with positional arguments; the English one when a translation breaks it.
template <class... Args>
std::string Format(std::string_view english, const Args&... args) {
    // A translation is known only at run time, so its placeholders cannot be checked when
    // compiling. The judgement line passes six arguments, {0} to {5}; a translation that asks for
    // {6} throws, and the English text is formatted instead.
    try {
        return fmt::format(fmt::runtime(Translate(english)), args...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(english), args...);
    }
}

void Toast(const InterfaceText& text) {
    ToastManager::Instance()->showToast(
        TextTranslator::Instance()->GetCurrentLanguageText(text.id, text.english));
}

std::string Thousands(int n) {
    return StringUtils::FormatThousands(static_cast<double>(n));
}

std::string Accuracy(float accuracy) {
    return GameUtils::FormatHundredths(accuracy);
}

// One more ad watched for the song; unlocked once enough were. True when it unlocked.
bool CountWatchedAd(const Song& song) {
    // Uses the same FreePlay fallback as AdsStillNeeded, so that the count written here is the one
    // read there.
    const GameMode mode = LevelController::ins() ? LevelController::ins()->gameMode : GameMode::FreePlay;
    const int watched = PlayerDataStore::GetAdsSongWatchCount(mode, song.id);
    PlayerDataStore::SetAdsSongWatchCount(mode, song.id, watched + 1);
    const int cost = song.IsOnline ? song.costAds : GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("FreePlay:WatchAds:" + song.id);
    // `watched` is the count before this ad, hence the extra 1. With a cost of 3, the second ad
    // gives 3 - 1 - 1 = 1 and the song stays locked; the third gives 0 and unlocks it.
    if (cost - watched - 1 > 0) return false;
    PlayerDataStore::SetSongUnlockedInMode(mode, song.id, 1);
    GameStatic::setLastSongsUnlock(song.id);
    GameStatic::countTotalNumberSongUnlock();
    Toast(InterfaceTexts::UNLOCKED);
    return true;
}
} // namespace

int QivGameResult::AdsStillNeeded(const Song& song) {
    // A cost of 3 with 1 ad watched leaves 2. The difference is not clamped: a cost of 2 with 3
    // watched gives -1, which is why SetupButtonsByMode tests for less than 1 and not for 0.
    if (song.unlock) return 0;
    const int cost = song.IsOnline ? song.costAds : GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    const LevelController* level = LevelController::ins();
    const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
    return cost - PlayerDataStore::GetAdsSongWatchCount(mode, song.id);
}

bool QivGameResult::ShouldPostStoryScore(int week, int topPercent) {
    const LevelController* level = LevelController::ins();
    if (!level || level->gameMode != GameMode::StoryMode || week <= 0) return false;
    // A top percent of 5 posts even to an empty board; 6 posts only when the board already lists a
    // player.
    return topPercent < 6 || !GameModeLeaderboardRegistry::Instance()
                                  .GetLeaderboardForMode(GameMode::StoryMode)
                                  ->TopPlayers()
                                  .empty();
}

// Static because the game-over screen calls it without a panel, passing the percent of the game
// still in memory; Start passes the one stored in DataTransaction.
void QivGameResult::PostStoryScore(int topPercent) {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song || !ShouldPostStoryScore(song->week, topPercent)) return;
    const int score = level->GetHighScore(level->currentScore, song->id);
    ENGINE_LOG_INFO("result: story score {} posted", score);
    GameModeLeaderboardRegistry::Instance()
        .GetLeaderboardForMode(GameMode::StoryMode)
        ->PostScore(score, {}, {});
}

// For a week of A, B and C with B as the current song, the result is A. Songs are matched by id,
// since the list holds copies. The returned pointer points into `week`, so the caller must keep
// that vector alive while using it.
const Song* QivGameResult::BannerWeekSong(const std::vector<Song>& week, const Song& current) {
    // An empty week, or a song its week does not list, has no banner: never read past the list.
    if (week.empty()) return nullptr;
    for (const Song& song : week)
        if (song.id == current.id) return &week.front();
    return nullptr;
}

void QivGameResult::SetupBanner() {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    const std::vector<Song> week = song ? level->GetWeekSong(song->week) : std::vector<Song>{};
    const Song* first = song ? BannerWeekSong(week, *song) : nullptr;
    // Without a banner song the early return skips the rating question below as well.
    if (!first) {
        if (auto* b = banner.Get()) b->gameObject()->SetActive(false);
        return;
    }
    if (auto* b = banner.Get()) {
        // The slot fills itself from the banner list once it is up.
        b->id = "result-" + first->singer;
        b->gameObject()->SetActive(true);
    }
    // The tutorial is no moment to ask for a rating.
    if (first->id != "tutorial")
        if (auto* rate = ratePopup.Get()) rate->RandomShow();
}

void QivGameResult::Start() {
    ENGINE_LOG_DEBUG("result panel {} starts", static_cast<const void*>(this));
    // Has to be set before the OnEnable call at the end, which returns at once while it is false.
    started_ = true;
    SetupBanner();
    AppOpenAdsManager::Instance().lastTimeShowAppOpenAd = engine::Time::realtimeSinceStartup();
    SetupButtons();
    PostStoryScore(DataTransaction::Instance()->topPercent);
    OnEnable();
}

void QivGameResult::OnEnable() {
    // The first showing waits for Start, so that the buttons are set before the reveal begins.
    if (!started_ || isResultShown || revealStarted_) return;
    // Set before the coroutine starts and not cleared here, so hiding and showing the panel again
    // cannot start a second reveal that would append the same lines twice. isResultShown becomes
    // true only at the reveal's end and could not guard the seconds in between.
    revealStarted_ = true;
    StartCoroutine(ShowResultCor());
}

void QivGameResult::SetupButtons() {
    SetupButtonsByMode();
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf() ? 1 : 0; };
    ENGINE_LOG_INFO("result: offers home {} replay {} ad+replay {} next {} ad+next {} coins+next {}",
                    shown(btnHome), shown(btnReplay), shown(btnUnlockAndReplay), shown(btnNext),
                    shown(btnUnlockAndNext), shown(btnUnlockByCoinAndNext));
}

void QivGameResult::SetupButtonsByMode() {
    const DataTransaction& result = *DataTransaction::Instance();
    const LevelController* level = LevelController::ins();
    const bool won = result.IsWin();
    const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
    // Outside free play the outcome alone decides: a win offers only Next, a loss only Home and
    // Replay. The three unlock buttons are switched off explicitly, whatever state the scene gave
    // them.
    if (!IsFreePlayMode(mode)) {
        On(btnHome, !won);
        On(btnReplay, !won);
        On(btnNext, won);
        On(btnUnlockAndNext, false);
        On(btnUnlockAndReplay, false);
        On(btnUnlockByCoinAndNext, false);
        return;
    }
    On(btnHome, true);
    const Song* current = level ? level->GetCurrentSong() : nullptr;
    // A locked song that no ad can open (a coin song, or no ads asked for) was reached without its
    // unlock, from the command line: an ad offer would read "x0" and open nothing, so it replays.
    const int adsForCurrent = current ? AdsStillNeeded(*current) : 0;
    if (!current || PlayerDataStore::IsSongUnlockedInMode(mode, *current) || adsForCurrent < 1) {
        On(btnReplay, true);
        On(btnUnlockAndReplay, false);
    } else {
        // At least one ad is still needed here: with a cost of 3 and 1 watched, the label reads
        // "x2".
        On(btnReplay, false);
        On(btnUnlockAndReplay, true);
        if (auto* t = txtNumAdsRemainCurrentSong.Get()) t->SetText("x" + std::to_string(adsForCurrent));
    }
    const bool custom = level && level->isCustomSong;
    const Song* next = level ? level->GetNextSong() : nullptr;
    // Only a won, non-custom game with a locked next song gets unlock offers. All other cases fall
    // through to the plain Next rule at the end.
    if (won && !custom && next && !PlayerDataStore::IsSongUnlockedInMode(mode, *next)) {
        const SongUnlockType type = next->unlockType;
        const int adsForNext = AdsStillNeeded(*next);
        const bool adsOpen = type == SongUnlockType::ALL || type == SongUnlockType::BY_ADS;
        // A song that ads open and that asks for no more ads is open: no "x0" offer, plain Next.
        const bool free = adsOpen && adsForNext < 1;
        // With type ALL and 2 ads left, Next is off, the ad button is on, and the coin button is
        // on if the coin system is enabled. With BY_COIN, adsOpen is false and so is `free`,
        // whatever the ad count says: a coin song never gets a plain Next here for want of ads to
        // watch.
        On(btnNext, free);
        On(btnUnlockAndNext, adsOpen && !free);
        On(btnUnlockByCoinAndNext, !free && GameConfig::IS_COIN_SYSTEM_ENABLED >= 1 &&
                                       (type == SongUnlockType::ALL || type == SongUnlockType::BY_COIN));
        if (auto* t = txtNumAdsRemainNextSong.Get()) t->SetText("x" + std::to_string(adsForNext));
        if (auto* t = txtNumCoinNeedNextSong.Get()) t->SetText(std::to_string(next->GetCoinUnlockPrice()));
        return;
    }
    // A custom song gets no Next even after a win. A won song with no next song, or with one
    // already unlocked, does.
    On(btnNext, won && !custom);
    On(btnUnlockAndNext, false);
    // Switched off with the others: a coin unlock of a song that is not offered must not stay.
    On(btnUnlockByCoinAndNext, false);
}

engine::Routine QivGameResult::ShowResultCor() {
    // All lines are built before the first wait, and `level` and `song` are not touched after it,
    // so a level that changes during the reveal cannot affect the text. ShowRecommendedSongs looks
    // the level up again for the same reason.
    const DataTransaction& result = *DataTransaction::Instance();
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    AudioManager2* audio = AudioManager2::Instance();
    // The score comes from the level, else from the match recorder, else it is 0. Without a level
    // or a song there is no stored best to ask for, so the score itself stands as the high score.
    const int score = level ? level->currentScore : (result.matchRecorder ? result.matchRecorder->Score : 0);
    const int best = level && song ? level->GetHighScore(score, song->id) : score;
    const std::string info = song ? song->singer + " - " + song->songName + " - " +
                                        Translate(DifficultyName(level->gameDifficultMode))
                                  : std::string();
    // The whole string, colour tags included, is what Format passes to Translate, so changing a
    // word here also changes the text looked up. The leading line break separates the line from
    // those already shown; the first line, `info`, has none.
    const std::string scoreLine =
        Format("\nScore:{0} - <color=#FBEF73>High score: {1}</color>", Thousands(score), Thousands(best));
    // The labels do not follow the field names: Sick shows perfectCount, Bad shows coolCount, the
    // next one shows badCount. Keep the argument order when editing.
    const std::string judgementLine =
        Format("\n<color=#43FFED>Sick:{0}</color> - <color=#44FF46>Good:{1}</color> - Bad:{2} - "
               "<color=#B3B3B3>Shit:{3}</color> - <color=#FF5F5F>Misses:{4}</color> - Accuracy:{5}%",
               result.perfectCount, result.goodCount, result.coolCount, result.badCount, result.missCount,
               Accuracy(result.gameAccuracy));
    const std::string topLine = Format("\n<color=#4BCEFF>Top {0}% player</color>", result.topPercent);
    if (auto* headline = gameResultText.Get()) {
        headline->SetText(result.IsWin() ? fmt::format("<color=#FBEF73>{}</color>", Translate("VICTORY"))
                                         : fmt::format("<color=#FF1300>{}</color>", Translate("LOSE")));
        headline->font = TextTranslator::Instance()->GetFontByCurrentLanguage(headline->font);
    }
    if (auto* coins = coinRewardInfo.Get()) {
        // The panel depends on coins alone: with a bonus below 1 it is hidden, and the item
        // rewards are not passed on either.
        if (result.coinBonus < 1) {
            coins->gameObject()->SetActive(false);
        } else {
            coins->gameObject()->SetActive(true);
            coins->SetInfo(result.coinBonus, result.xCoinTimes);
            coins->SetItemRewardInfo(result.listGachaItemRewards);
        }
    }
    // `append` holds a Ref and tests it on each call, because the label may be gone after a wait.
    // The click sound plays even then, and also for an empty `info`.
    engine::Ref<engine::ui::Text> text = txtResult;
    auto append = [text, audio](const std::string& line) {
        audio->PlaySFX("confirmMenu");
        if (auto* t = text.Get()) t->SetText(t->text() + line);
    };
    if (auto* t = text.Get()) t->SetText("");
    // With steps of 1 s, the song line comes at 1 s, the score at 2, the judgements at 3, the top
    // line at 4 together with the cards, and isResultShown at 5. For a top percent of 91 the top
    // line and its wait drop out, and the reveal ends at 4 s.
    co_await engine::Seconds{revealStepSeconds};
    append(info);
    co_await engine::Seconds{revealStepSeconds};
    append(scoreLine);
    co_await engine::Seconds{revealStepSeconds};
    append(judgementLine);
    // A rank past 90 % is no boast: the top line stays out.
    if (result.topPercent <= 90) {
        co_await engine::Seconds{revealStepSeconds};
        append(topLine);
    }
    ShowRecommendedSongs();
    co_await engine::Seconds{revealStepSeconds};
    isResultShown = true;
    ENGINE_LOG_INFO("result: revealed ({} coins, {} items)", result.coinBonus,
                    result.listGachaItemRewards.size());
}

void QivGameResult::ShowRecommendedSongs() {
    const LevelController* level = LevelController::ins();
    if (isRecommendListBuilt || GameConfig::ENABLE_RECOMMEND_SONG_IN_RESULT <= 0 || !level ||
        !level->CanShowListSongRecommend())
        return;
    // Set before the remaining checks, so a call that then finds no song, template or container
    // still counts as the one build.
    isRecommendListBuilt = true;
    const Song* current = level->GetCurrentSong();
    if (!current) return;
    const GameMode mode = level->gameMode;
    const auto& prefab = mode == GameMode::FreePlayShottingGame ? shootingSongPrefab
                         : mode == GameMode::FreePlayLandscape  ? landscapeSongPrefab
                                                                : songPrefab;
    // An empty std::function tests false, so a mode whose own template is not set uses songPrefab.
    // If that is empty too, the check below ends the call before any card is made.
    const std::function<SongUI*(engine::Transform*)>& make = prefab ? prefab : songPrefab;
    engine::GameObject* parent = container.Get();
    if (!make || !parent) return;
    const std::vector<Song> songs = level->GetListSongRecommend(*current);
    for (const Song& s : songs) {
        SongUI* card = make(parent->transform());
        if (!card) continue;
        card->transform()->SetLocalScale({1, 1, 1});
        // Named by its song, so that a menu script can pick one card.
        card->gameObject()->name += "-" + s.id;
        // The card gets both numbers: for a cost of 5 with 2 ads watched, AdsStillNeeded passes 3
        // and `cost` passes 5.
        const int cost = s.IsOnline ? s.costAds : GameConfig::NUM_ADS_TO_UNLOCK_SONG;
        // An online song that costs no ads counts as unlocked even if no unlock was ever stored
        // for it.
        const bool unlocked =
            (s.IsOnline && s.costAds == 0) || PlayerDataStore::IsSongUnlockedInMode(mode, s);
        card->SetInfo("", s, GameStatic::getHighScoreStar(s.id), AdsStillNeeded(s),
                      PlayerDataStore::IsFavoriteSong(mode, s.id), unlocked, cost, nullptr);
    }
    ENGINE_LOG_INFO("result: {} songs recommended", songs.size());
}

// With a notice in the scene, `action` is handed over and may run later, when the panel or the
// level is gone. Callers therefore capture a Ref or nothing, and look everything up again inside
// it. `song` is null when there is no level.
void QivGameResult::ThroughNewVersionNotice(const Song* song, std::function<void()> action) {
    if (auto* notice = NoticeNewVersionController::ins.Get())
        notice->CheckAndShowNewGameVersionPopup(song, GameConfig::NEW_VERSION_GAME_URL, std::move(action));
    else
        action();
}

// The custom song is reset before the scene controller acts on the press. Home is the one button
// that does not pass through the new-version notice.
void QivGameResult::OnClickBtnHome() {
    if (LevelController* level = LevelController::ins(); level && level->isCustomSong)
        level->ResetCustomSong();
    if (auto* c = GameResultSceneController::ins.Get()) c->OnBtnHomeClick();
}

void QivGameResult::OnClickBtnReplay() {
    const LevelController* level = LevelController::ins();
    engine::Ref<QivGameResult> self(this);
    ThroughNewVersionNotice(level ? level->GetCurrentSong() : nullptr, [self] {
        GameResultSceneController* c = GameResultSceneController::ins.Get();
        // isReplayPress sits on the scene controller and is shared with the replay after an ad, so
        // only one of them starts. It is tested inside the action because two presses could both
        // get past a test made before the notice.
        if (!self || !c || c->isReplayPress) return;
        c->isReplayPress = true;
        self->StartCoroutine(self->ReplaySongCor());
    });
}

void QivGameResult::OnClickBtnNext() {
    const LevelController* level = LevelController::ins();
    ThroughNewVersionNotice(level ? level->GetNextSong() : nullptr, [] {
        if (auto* c = GameResultSceneController::ins.Get()) c->OnBtnNextClick();
    });
}

void QivGameResult::OnClickBtnUnlockAndNext() {
    const LevelController* level = LevelController::ins();
    engine::Ref<QivGameResult> self(this);
    ThroughNewVersionNotice(level ? level->GetNextSong() : nullptr, [self] {
        if (self) self->UnlockNextSongByAd();
    });
}

void QivGameResult::OnClickBtnUnlockAndReplay() {
    const LevelController* level = LevelController::ins();
    engine::Ref<QivGameResult> self(this);
    ThroughNewVersionNotice(level ? level->GetCurrentSong() : nullptr, [self] {
        if (self) self->UnlockSongByAdAndReplay();
    });
}

void QivGameResult::OnClickButtonUnlockByCoinAndNext() {
    const LevelController* level = LevelController::ins();
    engine::Ref<QivGameResult> self(this);
    ThroughNewVersionNotice(level ? level->GetNextSong() : nullptr, [self] {
        if (self) self->UnlockNextSongByCoins();
    });
}

engine::Routine QivGameResult::ReplaySongCor() {
    if (auto* c = GameResultSceneController::ins.Get()) c->StartLoadNextLevel();
    co_await engine::Seconds{1.0f};
    // The controller is fetched again because the scene may have changed during the second of
    // waiting.
    if (auto* c = GameResultSceneController::ins.Get()) c->ReplayLevel();
}

void QivGameResult::UnlockNextSongByAd() {
    const LevelController* level = LevelController::ins();
    const Song* next = level ? level->GetNextSong() : nullptr;
    if (!next) return;
    // The callback runs after the ad, when the level's pointer may no longer be valid, so it
    // captures a copy of the song.
    const Song song = *next;
    AdsManager::Instance().ShowRewardedAd(
        [song] {
            CountWatchedAd(song);
            // Each watched ad plays the next song once, unlocked or not.
            if (auto* c = GameResultSceneController::ins.Get()) c->NextLevel();
        },
        [] { Toast(InterfaceTexts::NO_ADS); }, {}, true);
}

void QivGameResult::UnlockSongByAdAndReplay() {
    const LevelController* level = LevelController::ins();
    const Song* current = level ? level->GetCurrentSong() : nullptr;
    if (!current) return;
    const Song song = *current;
    engine::Ref<QivGameResult> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [song, self] {
            // Counted before the checks below, so an ad that was watched is kept even if the panel
            // is gone or a replay is already running. The result is not used: with a cost of 3,
            // the first ad already earns a replay while two are still owed.
            CountWatchedAd(song);
            QivGameResult* panel = self.Get();
            GameResultSceneController* c = GameResultSceneController::ins.Get();
            if (!panel || !c || c->isReplayPress) return;
            c->isReplayPress = true;
            panel->StartCoroutine(panel->ReplaySongCor());
        },
        [] { Toast(InterfaceTexts::NO_ADS); }, {}, true);
}

void QivGameResult::UnlockNextSongByCoins() {
    const LevelController* level = LevelController::ins();
    const Song* next = level ? level->GetNextSong() : nullptr;
    if (!next) return;
    const int price = next->GetCoinUnlockPrice();
    if (price < 0)
        ENGINE_LOG_WARN("result: {} has the price {}, which is no price; not sold", next->id, price);
    // The store's purchase takes the coins and writes the unlock in one save, or does neither.
    if (!PlayerDataStore::BuySongInMode(level->gameMode, next->id, price)) {
        Toast(InterfaceTexts::NOT_ENOUGH_COIN);
        return;
    }
    // Acts once: a second press must not pay for the song again while the next one loads.
    On(btnUnlockByCoinAndNext, false);
    PlayerInfoController::Instance()->UpdatePlayerCoin();
    GameStatic::setLastSongsUnlock(next->id);
    GameStatic::countTotalNumberSongUnlock();
    Toast(InterfaceTexts::UNLOCKED);
    ENGINE_LOG_INFO("result: {} unlocked for {} coins", next->id, price);
    if (auto* c = GameResultSceneController::ins.Get()) c->NextLevel();
}

} // namespace game
