/*
 * Drives a song card: fills it from a Song, shows its star, lock and download state, and starts or
 * unlocks the song. Starting is a chain: Play gets the map through PrepareMapThen, PlayStep and
 * StartSelectedSong set up the level controller, and StartRoutine waits, may show an ad and loads
 * the game scene. Unlocking by ads or by coins goes through the same map step before the ad or the
 * payment. Waits can outlast the card, so callbacks hold a Ref and test it, and the download
 * callbacks also compare songID in case the card shows another song by then.
 */
#include "game/selection/songs/SongUI.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/SceneController.h"
#include "game/gameplay/SongDelivery.h"
#include "game/online/backend/NetworkConnectionStatus.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/SongDiscAvatar.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SceneLoadCheck.h"
#include "game/selection/songs/SelectGameNoteDirection.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/SelectionArt.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/selection/songs/TabHeader.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>

namespace game {

void ShowTranslatedToast(const char* textId, const char* english) {
    ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(textId, english));
}

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
void LogDesign(const std::string& name) {
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(name);
}
} // namespace

void SongUI::OnEnable() {
    // The score may have changed while the card was hidden, so the stars are read again. A card
    // that has not been filled has no song to look up.
    if (hasSong) ShowStars(GameStatic::getHighScoreStar(songID));
}

void SongUI::ShowStars(int stars) {
    // Star i is lit while i is below the count: 2 lights the first two, 0 lights none, and a count
    // beyond the list lights them all.
    for (std::size_t i = 0; i < Stars.size(); ++i) SetActive(Stars[i], static_cast<int>(i) < stars);
}

void SongUI::SetInfo(const std::string& numberText, const Song& value, int stars, int adsRemaining,
                     bool favourite, bool unlocked, int totalAds, ListSongController*) {
    // Stored before the steps below, because UpdateLockState reads the unlock type and price from
    // song, not from the parameter.
    song = value;
    hasSong = true;
    songID = value.id;
    if (indexTxt) indexTxt->SetText(numberText);
    if (songNameTxt)
        songNameTxt->SetText((value.songType == SongType::ADS ? "<color=#00FF00>[ADS]</color>" : "") +
                             value.songName);
    if (singerTxt) singerTxt->SetText(value.singer);
    ShowStars(stars);
    if (favoriteStar) favoriteStar->setActive(favourite);
    UpdateLockState(unlocked, adsRemaining);
    // A negative total becomes 0, with which CountUnlockAd unlocks the song on the first ad.
    totalNumAdsToUnlock = std::max(0, totalAds);
    // Uses gameMode as it stands, so the card's mode has to be set before it is filled.
    if (HighScore* best = highScore.Get()) best->RefreshInfo(gameMode, songID);
    if (swapCharacterSelect) swapCharacterSelect->Init(value);
    if (selectGameNoteDirection) selectGameNoteDirection->Init(value, this);
    if (downloadButton) {
        AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
        // A song in the build or already fetched needs no button. For others it takes both the
        // config switch and a download manager, and the icon then tells whether this very song is
        // being fetched.
        if (value.isIncludeInBuild || (delivery && delivery->IsDownloaded(value))) {
            downloadButton->SetActive(false);
        } else if (GameConfig::ENABLE_DOWNLOAD_SONG_BUTTON >= 1 && DownloadManager::Instance) {
            downloadButton->SetActive(true);
            SetActive(downloadLoadingIcon, DownloadManager::Instance->IsDownloadingSong(value));
        } else {
            downloadButton->SetActive(false);
            SetActive(downloadLoadingIcon, false);
        }
    }
}

// A lighter fill than SetInfo: it sets the song, its names and the disc picture, and leaves stars,
// lock state and buttons as they were. Without a SongDiscAvatar the old picture stays.
void SongUI::updateInfo(const Song& value) {
    song = value;
    hasSong = true;
    songID = value.id;
    if (songNameTxt) songNameTxt->SetText(value.songName);
    if (singerTxt) singerTxt->SetText(value.singer);
    if (engine::ui::Image* picture = avatar.Get())
        if (SongDiscAvatar* discs = SongDiscAvatar::ins.Get())
            picture->sprite = SelectionArt::PackagedSprite(discs->getAvatar(songID));
}

void SongUI::SetVoteNumber(int n) {
    // The vote count takes the place of the rank, which is hidden even when there is no vote
    // label.
    if (rankText) rankText->gameObject()->SetActive(false);
    if (!numVoteTxt) return;
    numVoteTxt->gameObject()->SetActive(true);
    numVoteTxt->SetText(std::to_string(n) + " Yêu cầu");
}

void SongUI::UpdateLockState(bool unlocked, int adsRemaining) {
    SetActive(unlockGroup, unlocked);
    SetActive(iconLock, !unlocked);
    if (favoriteStar) favoriteStar->gameObject()->SetActive(unlocked);
    // Index 1 holds the colour of an unlocked card, index 0 that of a locked one, so
    // backgroundColor needs both.
    if (mainBackground) mainBackground->color = backgroundColor[unlocked ? 1 : 0];
    if (unlocked) {
        SetActive(unlockByCoinObject, false);
        SetActive(unlockButton, false);
    } else {
        // ALL offers both ways, and a type that matches neither test leaves both buttons hidden.
        // The coin way also needs the coin system switched on.
        const bool byAds =
            song.unlockType == SongUnlockType::ALL || song.unlockType == SongUnlockType::BY_ADS;
        const bool byCoin =
            song.unlockType == SongUnlockType::ALL || song.unlockType == SongUnlockType::BY_COIN;
        if (byAds && numAdsRemainText)
            numAdsRemainText->SetText("x" + std::to_string(std::max(0, adsRemaining)));
        SetActive(unlockButton, byAds);
        const bool coins = GameConfig::IS_COIN_SYSTEM_ENABLED >= 1 && byCoin;
        if (coins && numCoinNeedText) numCoinNeedText->SetText(std::to_string(song.GetCoinUnlockPrice()));
        SetActive(unlockByCoinObject, coins);
    }
    SetActive(songOption, unlocked);
}

// Runs callback once the song's map is there. A song in the build gets it at once, without a
// loading screen; others are fetched first and then checked with IsLoaded. After a failed fetch
// the callback is not run and the failure popup appears, so callers can take the callback itself
// as the sign of success.
engine::Routine SongUI::PrepareMapThen(std::function<void()> callback) {
    if (song.isIncludeInBuild) {
        callback();
        co_return;
    }
    SceneLoading::Instance()->StartLoading();
    SongDelivery& delivery = SongDelivery::Current();
    co_await delivery.CheckAndDownloadMap(song, true, true);
    if (delivery.IsLoaded(song)) {
        callback();
        // On success the loading screen may stay up for whatever the callback began, as
        // HideLoadingWhenMapReady decides; the failure branch takes it down regardless.
        if (HideLoadingWhenMapReady()) SceneLoading::Instance()->EndLoading();
    } else {
        SceneController::DownloadSongFailPopup(song);
        SceneLoading::Instance()->EndLoading();
    }
}

void SongUI::Play() {
    if (hasSong && song.songType == SongType::ADS) {
        // An ad card opens a page instead of a game. The address is its own songAdsUrl, else the
        // first non-empty one among the ad songs of the same week, else the configured default. If
        // all are empty, an error is logged and nothing opens.
        std::string url = song.songAdsUrl;
        LevelController* level = LevelController::ins();
        if (url.empty() && level && level->songDataAds)
            for (const Song& other : level->songDataAds->listSong)
                if (other.weekId == song.weekId && !other.songAdsUrl.empty()) {
                    url = other.songAdsUrl;
                    break;
                }
        if (url.empty()) url = GameConfig::DOWNLOAD_SONG_APP_URL;
        if (url.empty()) {
            GameLog::LogError("url của bài hát quảng cáo rỗng!");
            return;
        }
        OpenUrl(url);
        return;
    }
    // Start mark for the duration that the callback below logs once the map is ready.
    if (LevelController* level = LevelController::ins())
        level->timeStartLoadGame = static_cast<float>(engine::Time::realtimeSinceStartup());
    engine::Ref<SongUI> self(this);
    StartCoroutine(PrepareMapThen([self] {
        if (!self) return;
        if (LevelController* level = LevelController::ins())
            GameLog::Log("Time CheckAndDownloadMapData : " +
                         std::to_string(engine::Time::realtimeSinceStartup() - level->timeStartLoadGame));
        self->PlayStep();
    }));
}

void SongUI::PlayStep() {
    if (!hasSong) {
        ENGINE_LOG_ERROR("Song :: {} undefined!!!", songID);
        return;
    }
    StartSelectedSong();
}

void SongUI::StartSelectedSong() {
    LevelController* level = LevelController::Instance();
    // Without a selector the level keeps its present difficulty. The swap flag below is written
    // either way, so a card without a swap picker clears a swap left by an earlier song.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    const bool noteUp =
        selectGameNoteDirection && selectGameNoteDirection->noteDirection == NoteDirection::DOWN_TO_UP;
    const GameMode mode = noteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay;
    // Stands before StartGame, the music stop and the loading screen, so a mode whose scene cannot
    // load leaves the player on the list.
    if (!SceneCanLoad(GameModeTable::GameSceneOf(mode))) return;
    level->StartGame(mode, songID, false);
    static const char* const difficulties[] = {"easy", "normal", "hard", "hell"};
    ENGINE_LOG_INFO("song card: start '{}' on {}{}", songID,
                    difficulties[std::clamp(static_cast<int>(level->gameDifficultMode), 0, 3)],
                    level->isSwapCharacter ? ", swapped" : "");
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartCoroutine(StartRoutine());
    LogDesign("FreePlay:PlaySong:" + songID);
}

// Waits out the start animation, then runs load directly while the play count is below the
// configured minimum, and otherwise goes through an ad. There load is passed on twice: inside the
// callback that runs it when no ad was shown, and as the last argument. Both are copies, because
// this routine finishes right after the call and its own load goes with it.
engine::Routine LoadGameSceneAfterStartCor(std::function<void()> load) {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    if (PlayerDataStore::GetPlayGameCount() < GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS) {
        load();
        co_return;
    }
    AdsManager::Instance().ShowAdsAndLoading(
        false,
        [load](bool shown) {
            if (!shown) load();
        },
        load);
}

// The scene name is taken by value so that the routine keeps its own copy while it waits from
// frame to frame; a reference could outlive the caller's string.
engine::Routine LoadSceneWithProgressCor(std::string scene) {
    if (!SceneCanLoad(scene)) co_return;
    SceneController::SetScreenOrientation(scene);
    auto operation = engine::SceneManager::LoadSceneAsync(scene);
    // Polled once a frame, with a progress of 0.42 shown as 42%. A null operation ends the loop at
    // once.
    while (operation && !operation->IsDone()) {
        if (SceneLoading::Exists())
            SceneLoading::Instance()->ShowCustomLoadingText(
                std::to_string(static_cast<int>(operation->progress() * 100.0f)) + "%");
        co_await engine::NextFrame{};
    }
}

engine::Routine SongUI::StartRoutine() {
    // Covers the delay and the ad, during which the card may be destroyed; the scene load is then
    // dropped.
    engine::Ref<SongUI> self(this);
    // Named before the await (see Routine.h on lambdas that own what they capture).
    std::function<void()> load = [self] {
        if (self) self->LoadGameScene();
    };
    engine::Routine wait = LoadGameSceneAfterStartCor(std::move(load));
    co_await std::move(wait);
}

void SongUI::LoadGameScene() {
    // The scene load outlives the card (the list is gone once the game scene is up).
    engine::RoutineScheduler::Instance().StartDetached(
        LoadSceneWithProgressCor(LevelController::GetSceneGameName()));
}

void SongUI::viewAdsToUnlock() {
    engine::Ref<SongUI> self(this);
    // The map is fetched before the ad, so nobody watches one for a song whose download then
    // fails.
    StartCoroutine(PrepareMapThen([self] {
        if (self) self->ShowUnlockAd();
    }));
}

void SongUI::ShowUnlockAd() {
    engine::Ref<SongUI> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnAdWatchedForUnlock();
        },
        [] {
            ENGINE_LOG_INFO("No ads avaiable now");
            SceneLoading::Instance()->EndLoading();
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [] {
            // A skipped ad must not leave the loading screen up over the list.
            SceneLoading::Instance()->EndLoading();
            ShowTranslatedToast("text_3002", "This ad is skipped");
        },
        true);
}

// Counts one more watched ad and unlocks the song when the total is reached. With 3 needed and 1
// seen before, 2 is stored, 3 - 1 - 1 = 1 remains and the card stays locked; the next ad leaves 0,
// unlocks and returns true. A total of 0 gives -1, which unlocks as well.
bool SongUI::CountUnlockAd(bool announce) {
    const int watched = PlayerDataStore::GetAdsSongWatchCount(gameMode, songID);
    PlayerDataStore::SetAdsSongWatchCount(gameMode, songID, watched + 1);
    const int remaining = totalNumAdsToUnlock - watched - 1;
    if (remaining > 0) {
        UpdateLockState(false, remaining);
        return false;
    }
    PlayerDataStore::SetSongUnlockedInMode(gameMode, songID, 1);
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
    UpdateLockState(true, remaining);
    if (announce) ShowTranslatedToast("text_3003", "Unlocked successfully");
    return true;
}

void SongUI::OnAdWatchedForUnlock() {
    CountUnlockAd();
    // Runs whatever CountUnlockAd returned, so a watched ad starts the song even while more ads
    // are needed to unlock it.
    PlayStep();
    LogDesign("FreePlay:WatchAds:" + songID);
}

void SongUI::OnClickUnlockByCoin() {
    // A second press while the stage data is still on its way would charge twice.
    if (unlockingByCoin_) return;
    const int price = song.GetCoinUnlockPrice();
    // Turns away a player who cannot pay before any download begins; the purchase itself is
    // decided later by BuySongInMode.
    if (PlayerDataStore::GetPlayerCoin() < price) {
        ShowTranslatedToast("text_3004", "Not enough coin!");
        return;
    }
    unlockingByCoin_ = true;
    engine::Ref<SongUI> self(this);
    // Mode, id and price are fixed at the click, so the purchase is for the song that was pressed
    // even if the card is refilled during the download.
    const GameMode mode = gameMode;
    const std::string id = songID;
    // Captures nothing and takes everything as parameters: a coroutine copies its parameters into
    // its own frame but reaches captures through the closure object, which is gone once this
    // method returns.
    auto routine = [](engine::Ref<SongUI> card, GameMode m, std::string songId, int cost) -> engine::Routine {
        bool ready = false;
        // The reference to ready stays valid because this routine's frame is suspended until
        // PrepareMapThen ends. It remains false when the map could not be fetched.
        co_await card->PrepareMapThen([&ready] { ready = true; });
        // Reset ahead of the exits below, so a failed download, a refused purchase and a success
        // all make the coin button usable again.
        if (card) card->unlockingByCoin_ = false;
        if (!ready) co_return; // the failed download took nothing
        // The balance may have changed during the download: check it again as the coins go.
        if (!PlayerDataStore::BuySongInMode(m, songId, cost)) {
            SceneLoading::Instance()->EndLoading();
            ShowTranslatedToast("text_3004", "Not enough coin!");
            co_return;
        }
        PlayerInfoController::Instance()->UpdatePlayerCoin();
        GameStatic::setLastSongsUnlock(songId);
        GameStatic::countTotalNumberSongUnlock();
        if (card) card->UpdateLockState(true, 0);
        ShowTranslatedToast("text_3003", "Unlocked successfully");
        SceneLoading::Instance()->EndLoading();
        if (ListSongController* list = card ? card->listSongController.Get() : nullptr) {
            list->reload();
            if (list->onSongUnlocked) list->onSongUnlocked(songId);
        }
    };
    StartCoroutine(routine(self, mode, id, price));
}

void SongUI::ToggleFavorite(GameMode mode) {
    // Reads the stored state and writes its opposite, so a favourite goes from 1 to 0 and the star
    // goes out. The mode is the caller's, which need not be the card's gameMode.
    const bool f = PlayerDataStore::IsFavoriteSong(mode, songID);
    if (favoriteStar) favoriteStar->setActive(!f);
    PlayerDataStore::SetFavoriteSong(mode, songID, f ? 0 : 1);
}

void SongUI::DownloadSong() {
    if (!DownloadManager::Instance || !hasSong) return;
    // A press during a running download stops here, before the label would jump back to 0%.
    if (DownloadManager::Instance->IsDownloadingSong(song)) return;
    SetActive(downloadLoadingIcon, true);
    if (engine::ui::Text* label = downloadProgressText.Get()) label->SetText("0%");
    engine::Ref<SongUI> self(this);
    // Copies taken at the press, so the download stays with this song if the card is given
    // another; the callbacks compare id to notice that change.
    const Song queued = song;
    const std::string id = songID;
    auto hideLoading = [self, id] {
        if (self && self->songID == id) SetActive(self->downloadLoadingIcon, false);
    };
    // The network is asked first: without it the download could only fail, after a wait.
    NetworkConnectionStatus::CheckThen(
        [self, queued, id, hideLoading] {
            // Looked up again because the network check answers through a callback, and the
            // manager may be gone by then. The icon switched on above is then hidden again.
            DownloadManager* manager = DownloadManager::Instance.Get();
            if (!manager) return hideLoading();
            manager->DownloadSong(
                queued,
                [self, id](const Song& s) {
                    // Acts if the card still shows the song reported; otherwise the button of a
                    // different song would vanish.
                    if (self && s.id == id && self->songID == id) SetActive(self->downloadButton, false);
                },
                [self, id](const Song& s) {
                    if (self && s.id == id && self->songID == id) SetActive(self->downloadLoadingIcon, false);
                },
                {});
        },
        [hideLoading] {
            hideLoading();
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        });
}

void SongUI::Update() {
    engine::ui::Text* label = downloadProgressText.Get();
    const engine::GameObject* loading = downloadLoadingIcon.Get();
    // The label is rewritten just while the loading icon is active, so an idle card does no work
    // here.
    if (!label || !loading || !loading->activeSelf() || !hasSong) return;
    const DownloadManager* manager = DownloadManager::Instance.Get();
    // A share of 0.5 shows as 50%, and without a manager the label reads 0%.
    const float share = manager ? manager->SongProgress(song) : 0.0f;
    label->SetText(std::to_string(static_cast<int>(share * 100)) + "%");
}

void SongUI::OnClickCustomSongOptionPopup() {
    if (SongOptionPopup* popup = SongOptionPopup::ins.Get()) popup->Show(song, gameMode);
}

} // namespace game
