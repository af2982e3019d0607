/*
 * Stages the end of a duel as a timed reveal and offers the next round. Show picks the replay
 * button that fits the song's lock state, then hands the score board to a coroutine that fills one
 * panel per step and brings in the buttons last. Both buttons end in the same replay routine, but
 * the locked one first passes through a rewarded ad whose callback counts the view and may unlock
 * the song. Watch counts and unlocks are kept in PlayerDataStore under the duel mode, so they
 * build up over several visits.
 */
#include "game/modes/duel/TwoRallekGameResult.h"

#include "engine/debug/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/screens/GameResultSceneController.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"

#include <fmt/format.h>

namespace game {

namespace {

std::string Translated(std::string_view content) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(content);
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Each widget may be null and is then skipped. A player without an icon keeps the sprite already
// on the image, but the tint and the height are still applied. The tint is written in both cases,
// so a grey left from an earlier call cannot stay on a winner.
void FillPlayer(const SongHitStats& player, bool greyed, engine::ui::Image* icon, engine::ui::Text* tag,
                engine::ui::Text* information) {
    if (icon) {
        if (player.GetIcon()) icon->sprite = player.GetIcon();
        icon->color = greyed ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color{1, 1, 1, 1};
        UiUtils::SetImageHeightByAspect(icon);
    }
    if (tag) tag->SetText(player.GetShortName());
    if (information) information->SetText(TwoRallekGameResult::InformationText(player));
}

} // namespace

std::string TwoRallekGameResult::OutcomeText(const TwoRallekScoreBoard& board) {
    switch (board.GetWinner()) {
    case DuelOutcome::FirstPlayerWin:
        return Translated("WIN") + ": " + board.GetPlayer1Score().GetShortName();
    case DuelOutcome::SecondPlayerWin:
        return Translated("WIN") + ": " + board.GetPlayer2Score().GetShortName();
    case DuelOutcome::Draw:
        // A draw leaves the switch for the return below, which also gives the function a result
        // for a value outside the enum.
        break;
    }
    return Translated("DRAW");
}

std::string TwoRallekGameResult::InformationText(const SongHitStats& p) {
    // Labels and values alternate, so a new row needs another "{}: {}\n" in the format as well as
    // its pair of arguments in the same position.
    return fmt::format("{}: {}\n{}: {}\n{}: {}\n{}: {}\n{}: {}\n{}: {}\n", Translated("Score"), p.GetScore(),
                       Translated("Perfect"), p.GetPerfectCount(), Translated("Good"), p.GetGoodCount(),
                       Translated("Cool"), p.GetCoolCount(), Translated("Bad"), p.GetBadCount(),
                       Translated("Miss"), p.GetMissCount());
}

void TwoRallekGameResult::Show(std::shared_ptr<TwoRallekScoreBoard> board) {
    if (!board) {
        ENGINE_LOG_WARN("duel result: no finished duel to show");
        ShowObject(buttonContainer, true);
        return;
    }
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    // With no level or no current song there is nothing to look up, and the plain replay button is
    // shown rather than the ad one.
    const bool unlocked = !song || PlayerDataStore::IsSongUnlockedInMode(GameMode::TwoRallek, *song);
    ShowObject(btnReplay, unlocked);
    ShowObject(btnUnlockAndReplay, !unlocked);
    gameObject()->SetActive(true);
    // The winner is read here, before the board is moved into the coroutine below; after the move
    // this pointer is empty.
    if (board->GetWinner() != DuelOutcome::Draw) AudioManager2::Instance()->PlaySFX("cheeringppl");
    StartCoroutine(ShowDuelResultCor(std::move(board)));
}

// The board is taken by value so that the coroutine shares ownership of it across its waits. With
// animTime at 0.5 the outcome appears at once, the first player at 0.5 s, the second at 1 s and
// the buttons at 1.5 s. The steps only switch objects on, so the reveal relies on the containers
// being hidden beforehand.
engine::Routine TwoRallekGameResult::ShowDuelResultCor(std::shared_ptr<TwoRallekScoreBoard> board) {
    AudioManager2* audio = AudioManager2::Instance();
    const DuelOutcome outcome = board->GetWinner();
    if (auto* text = gameResult.Get()) {
        text->SetText(OutcomeText(*board));
        text->font = TextTranslator::Instance()->GetFontByCurrentLanguage(text->font);
        text->gameObject()->SetActive(true);
    }
    audio->PlaySFX("clickText");
    co_await engine::Seconds{animTime};
    // A player is greyed only when the other one has won, so a draw leaves both icons in full
    // colour.
    FillPlayer(board->GetPlayer1Score(), outcome == DuelOutcome::SecondPlayerWin, firstPlayerIcon.Get(),
               txtFirstPlayerTag.Get(), firstPlayerGameInformation.Get());
    ShowObject(firstPlayerContainer, true);
    audio->PlaySFX("clickText");
    co_await engine::Seconds{animTime};
    FillPlayer(board->GetPlayer2Score(), outcome == DuelOutcome::FirstPlayerWin, secondPlayerIcon.Get(),
               txtSecondPlayerTag.Get(), secondPlayerGameInformation.Get());
    ShowObject(secondPlayerContainer, true);
    audio->PlaySFX("clickText");
    co_await engine::Seconds{animTime};
    ShowObject(buttonContainer, true);
    audio->PlaySFX("clickText");
}

void TwoRallekGameResult::OnClickBtnReplay() {
    StartCoroutine(ReplayCor());
}

engine::Routine TwoRallekGameResult::ReplayCor() {
    GameResultSceneController* controller = GameResultSceneController::ins.Get();
    if (!controller) co_return;
    controller->StartLoadNextLevel();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    // The scene controller is fetched again because it may have been destroyed during the wait.
    // The replay flag is set before ReplayLevel, so it is already in place when that call runs.
    if (GameResultSceneController* live = GameResultSceneController::ins.Get()) {
        live->isReplayPress = true;
        live->ReplayLevel();
    }
}

void TwoRallekGameResult::OnClickBtnUnlockAndReplay() {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return;
    // The reward may arrive after this panel is gone, hence the guarded reference, and the id is
    // copied so that the callback does not depend on the song pointer. The id also ties the reward
    // to the song that was current at the click.
    engine::Ref<TwoRallekGameResult> self(this);
    const std::string id = song->id;
    AdsManager::Instance().ShowRewardedAd(
        [self, id] {
            if (self) self->OnUnlockReplayAdRewarded(id);
        },
        [] {
            ENGINE_LOG_INFO("No ads avaiable now");
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [] {}, true);
}

void TwoRallekGameResult::OnUnlockReplayAdRewarded(const std::string& songId) {
    const int watched = PlayerDataStore::GetAdsSongWatchCount(GameMode::TwoRallek, songId);
    PlayerDataStore::SetAdsSongWatchCount(GameMode::TwoRallek, songId, watched + 1);
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetSong(songId) : nullptr;
    // An online song sets its own price in ads; any other song, or one that can't be found, uses
    // the common number. The view just watched is not in "watched" yet, hence the extra 1: with 3
    // needed and 2 watched before, 3 - 2 - 1 = 0 unlocks, while 1 watched before leaves 1 to go.
    const int needed = song && song->IsOnline ? song->costAds : GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    if (needed - watched - 1 <= 0) {
        PlayerDataStore::SetSongUnlockedInMode(GameMode::TwoRallek, songId, 1);
        GameStatic::setLastSongsUnlock(songId);
        GameStatic::countTotalNumberSongUnlock();
        ShowTranslatedToast("text_3003", "Unlocked successfully");
    }
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("FreePlay:WatchAds:" + songId);
    // The replay follows every rewarded ad, even when the song still needs more of them to unlock.
    OnClickBtnReplay();
}

} // namespace game
