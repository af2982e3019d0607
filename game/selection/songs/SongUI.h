#pragma once
// One song card: the row of the free-play list and the card of a newly unlocked song. It shows
// the song's number, names, stars, favourite mark and best score, the lock with its two ways to
// open it (rewarded ads, coins), the difficulty, swap and note-direction switches, a download
// button for songs that are not in the app, and the play button that starts the song in the
// right game scene. Mode cards derive from it and override the virtual operations.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RecyclingListCell.h"
#include "game/core/modes/GameMode.h"
#include "game/core/records/Song.h"
#include "game/presentation/widgets/HighScore.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ListSongController;
class SelectGameNoteDirection;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;

/// A song card.
class SongUI : public engine::ui::RecyclingListCell {
public:
    ENGINE_COMPONENT(SongUI)

    engine::Ref<engine::ui::Text> indexTxt, songNameTxt, singerTxt;
    /// Vote count and rank texts, or none.
    engine::Ref<engine::ui::Text> numVoteTxt, rankText;
    /// One object per high-score star.
    std::vector<engine::Ref<engine::GameObject>> Stars;
    engine::Ref<TabHeader> favoriteStar;
    /// Shown while the song is open.
    engine::Ref<engine::GameObject> unlockGroup;
    /// The best-score label inside unlockGroup ("UnlockGroup/Highscore"), or none.
    engine::Ref<HighScore> highScore;
    engine::Ref<engine::GameObject> unlockButton, iconLock;
    engine::Ref<engine::ui::Text> numAdsRemainText;
    engine::Ref<engine::ui::Image> mainBackground;
    /// Entry 0: locked background; entry 1: unlocked.
    std::array<engine::Color, 2> backgroundColor{engine::Color{0.35f, 0.35f, 0.4f, 1},
                                                 engine::Color{0.25f, 0.45f, 0.75f, 1}};
    engine::Ref<engine::GameObject> unlockByCoinObject;
    engine::Ref<engine::ui::Text> numCoinNeedText;
    engine::Ref<engine::GameObject> songOption;
    /// The song's disc picture, or none.
    engine::Ref<engine::ui::Image> avatar;
    std::string songID;
    int totalNumAdsToUnlock = 0;
    Song song;
    bool hasSong = false;
    engine::Ref<SelectMode> selectMode;
    engine::Ref<SwapCharacterSelect> swapCharacterSelect;
    engine::Ref<SelectGameNoteDirection> selectGameNoteDirection;
    GameMode gameMode = GameMode::FreePlay;
    /// Download button and its loading icon, or none.
    engine::Ref<engine::GameObject> downloadButton, downloadLoadingIcon;
    /// The downloaded share on the loading icon, or none.
    engine::Ref<engine::ui::Text> downloadProgressText;
    engine::Ref<ListSongController> listSongController;

    // --- Virtual operations (mode cards override them) ---
    virtual void ShowUnlockAd();
    virtual bool HideLoadingWhenMapReady() { return false; }
    virtual void ToggleFavorite(GameMode mode);
    virtual void LoadGameScene();
    virtual void StartSelectedSong();
    virtual void toggleLikeSong() { ToggleFavorite(gameMode); }
    virtual void SetInfo(const std::string& numberText, const Song& value, int stars, int adsRemaining,
                         bool favourite, bool unlocked, int totalAds, ListSongController* list);

    // --- Buttons ---
    void Play();
    void viewAdsToUnlock();
    void OnClickUnlockByCoin();
    void DownloadSong();
    void OnClickCustomSongOptionPopup();

    /// The leaderboard of a song is not offered from its card.
    void ShowLeaderBoard() {}

    /// The short fill of the unlocked-song card, with the song's disc picture.
    void updateInfo(const Song& value);
    /// Shows the vote count in place of the rank.
    void SetVoteNumber(int n);
    /// Shows the lock state and the ways to open it.
    void UpdateLockState(bool unlocked, int adsRemaining);
    /// The reward of an unlock ad: one more ad counted (the song opens with the last one), and the
    /// song starts either way.
    void OnAdWatchedForUnlock();
    /// A coin unlock is waiting for the song's stage data.
    bool isUnlockingByCoin() const { return unlockingByCoin_; }

    void OnEnable() override;
    void Update() override;

protected:
    /// Makes sure the song's stage data is on the device, then runs the callback (nothing runs
    /// when it cannot be had: the download-failed popup shows).
    engine::Routine PrepareMapThen(std::function<void()> callback);
    engine::Routine StartRoutine();
    void PlayStep();
    /// One more unlock ad counted for this song in this mode: the last one opens it (with the
    /// "Unlocked successfully" toast when `announce`). True when the song is now unlocked.
    bool CountUnlockAd(bool announce = true);
    void ShowStars(int stars);

private:
    bool unlockingByCoin_ = false;
};

/// Loads `scene` (turning the screen for it first), showing the load progress as a whole
/// percentage on the loading screen.
engine::Routine LoadSceneWithProgressCor(std::string scene);
/// The wait between a song start and its game scene: ANIMTIME, then `load` at once while the play
/// count is below the interstitial threshold, else after the interstitial (or at once without one).
engine::Routine LoadGameSceneAfterStartCor(std::function<void()> load);

/// Translated toast through the run's toast service.
void ShowTranslatedToast(const char* textId, const char* english);

} // namespace game
