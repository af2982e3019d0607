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

#include <functional>
#include <string>
#include <vector>

namespace game {

class BannerAds;
class CoinRewardInfo;
class RatePopup;
class SongUI;

/// The main-mode result panel.
class QivGameResult : public engine::Component {
public:
    ENGINE_COMPONENT(QivGameResult)

    /// Receives the revealed lines.
    engine::Ref<engine::ui::Text> txtResult;
    /// The week's cross-promotion banner.
    engine::Ref<BannerAds> banner;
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

    /// Parent of the recommended-song cards.
    engine::Ref<engine::GameObject> container;
    /// Card templates: each makes one card under its parent.
    std::function<SongUI*(engine::Transform*)> songPrefab, landscapeSongPrefab, shootingSongPrefab;
    /// The recommended songs were listed (once per panel).
    bool isRecommendListBuilt = false;
    /// The store-rating question.
    engine::Ref<RatePopup> ratePopup;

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
    /// The banner's week: the first song of the current song's week, or none for an empty week or
    /// a song missing from it.
    static const Song* BannerWeekSong(const std::vector<Song>& week, const Song& current);
    /// Lists the recommended songs once, in free play with recommendations on.
    void ShowRecommendedSongs();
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
    void SetupBanner();
    /// The buttons themselves; SetupButtons runs it, then logs which offers show.
    void SetupButtonsByMode();
    /// Runs `action` after the new-version offer for `song` (at once without a notice in the scene).
    void ThroughNewVersionNotice(const Song* song, std::function<void()> action);
    bool started_ = false;
    bool revealStarted_ = false;
};

} // namespace game
