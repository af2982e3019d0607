#pragma once
// The result panel of the main modes (story and free play with its variants): it reveals the
// outcome line by line with a click sound, shows the coins and items the game earned, posts the
// story score to the leaderboard, and offers the buttons that lead on: Home, Replay, Next and the
// unlock buttons that open a locked song by a rewarded ad or by coins.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/records/Song.h"

#include <string>

namespace game {

class CoinRewardInfo;

/// The main-mode result panel.
class QivGameResult : public engine::Component {
public:
    ENGINE_COMPONENT(QivGameResult)

    /// Receives the revealed lines.
    engine::Ref<engine::ui::Text> txtResult;
    /// The reveal has finished; it runs once per panel.
    bool isResultShown = false;
    engine::Ref<engine::GameObject> btnHome, btnNext, btnUnlockAndNext, btnReplay, btnUnlockAndReplay,
        btnUnlockByCoinAndNext;
    /// "x" + the ads still needed for the current and the next song.
    engine::Ref<engine::ui::Text> txtNumAdsRemainCurrentSong, txtNumAdsRemainNextSong;
    /// The next song's coin price.
    engine::Ref<engine::ui::Text> txtNumCoinNeedNextSong;
    /// The headline.
    engine::Ref<engine::ui::Text> gameResultText;
    /// The coin reward panel (optional).
    engine::Ref<CoinRewardInfo> coinRewardInfo;

    /// Seconds between the reveal's steps (1 s; tests shorten it).
    float revealStepSeconds = 1.0f;

    virtual void OnClickBtnReplay();
    virtual void OnClickBtnNext();
    void OnClickBtnHome();
    void OnClickBtnUnlockAndReplay();
    virtual void OnClickBtnUnlockAndNext();
    virtual void OnClickButtonUnlockByCoinAndNext();
    /// Switches the buttons on and off for the outcome, the mode and the next song.
    virtual void SetupButtons();

    /// Ads still needed to unlock `song` in the current mode.
    static int AdsStillNeeded(const Song& song);
    /// The story leaderboard rule: StoryMode, a song of a week above 0, and a top percent below 6
    /// or players already listed on the story board.
    static bool ShouldPostStoryScore(int week, int topPercent);
    /// Posts the story score (the best of the week's score and the stored best) when the rule holds.
    static void PostStoryScore(int topPercent);

    void Start() override;
    void OnEnable() override;

protected:
    virtual engine::Routine ShowResultCor();

private:
    engine::Routine ReplaySongCor();
    void UnlockNextSongByAd();
    void UnlockSongByAdAndReplay();
    void UnlockNextSongByCoins();
    bool started_ = false;
    bool revealStarted_ = false;
};

} // namespace game
