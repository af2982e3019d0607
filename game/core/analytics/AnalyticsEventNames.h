#pragma once
// Every analytics event text the game sends, in one place. Reports are built on these texts, so
// they stay exactly as they are, misspellings included ("Shotting" next to "Shooting"); parts that
// are ids are appended as given, without escaping.
//
// Index
//   Menu names         arguments of INavigationAnalytics::LogMenuClick
//   Hub design events  names given to IGameEventAnalytics::LogDesignEvent
//   Progression        names given to the IGameEventAnalytics progression operations
//   Direct events      design events sent straight to engine::services::Analytics
//   Ads and resources  the fixed parts of ad and resource events

#include <string>
#include <string_view>

namespace game {

/// Builders and constants for analytics event texts.
class AnalyticsEventNames {
public:
    // --- Menu names --------------------------------------------------------------------------
    /// Mode-select buttons.
    static constexpr std::string_view MENU_STORY_MODE = "StoryMode";
    static constexpr std::string_view MENU_NOTE_UP = "NoteUp";
    static constexpr std::string_view MENU_FREE_PLAY = "FreePlay";
    static constexpr std::string_view MENU_FOOD_MODE = "Food Mode";
    static constexpr std::string_view MENU_TWO_RALLEK = "TwoRallek";
    /// Try and unlock a week with ads.
    static constexpr std::string_view MENU_TRY_WEEK = "Try week";
    static constexpr std::string_view MENU_TILES_HOP = "Tiles hop";
    static constexpr std::string_view MENU_CHALLENGE = "Challenge";
    static constexpr std::string_view MENU_FREE_PLAY_LANDSCAPE = "FreePlayLandscape";
    static constexpr std::string_view MENU_CHARACTER_TEST = "Character test";
    static constexpr std::string_view MENU_CHARACTER_TEST_V2 = "Character test V2";
    static constexpr std::string_view MENU_SHOTTING = "Shotting";
    /// The achievement list opened.
    static constexpr std::string_view MENU_ACHIEVEMENT = "Achievement";
    /// The mode-select event button: "OnClickEvent_" + eventId.
    static std::string MenuEventButton(std::string_view eventId);
    /// The leaderboard button: "Leaderboard_" + the game mode's name.
    static std::string MenuLeaderboard(std::string_view gameModeName);

    // --- Hub design events -------------------------------------------------------------------
    /// "Gacha:" + gachaId + ":Draw".
    static std::string GachaDraw(std::string_view gachaId);
    /// "DownloadSongFail:" + songId.
    static std::string DownloadSongFail(std::string_view songId);
    /// "BannerAds:Click-" + adId (house banners through the hub, banner components directly).
    static std::string BannerClick(std::string_view adId);

    // --- Progression -------------------------------------------------------------------------
    /// A song game: game mode name + "_song_index_" + songIndex.
    static std::string SongProgression(std::string_view gameModeName, int songIndex);
    /// The character-test simulator: "song_index_" + songIndex.
    static std::string CharacterTestProgression(int songIndex);

    // --- Direct events -----------------------------------------------------------------------
    /// "Application:Version:" + appVersion.
    static std::string ApplicationVersion(std::string_view appVersion);
    /// "StoryMode:PlaySong:" + songId.
    static std::string StoryModePlaySong(std::string_view songId);
    /// "WeekSelect:TryWeek:" + week, or "WeekSelect:NoteUpTryWeek:" + week in the note-up story.
    static std::string TryWeek(int week, bool noteUp);
    /// "WeekSelect:UnlockWeek:" + week, or "WeekSelect:NoteUpUnlockWeek:" + week in the note-up story.
    static std::string UnlockWeek(int week, bool noteUp);
    /// "FreePlay:PlaySong:" + songId.
    static std::string FreePlayPlaySong(std::string_view songId);
    /// "FreePlay:WatchAds:" + songId.
    static std::string FreePlayWatchAds(std::string_view songId);
    /// "FreePlayLandscape:PlaySong:" + songId.
    static std::string FreePlayLandscapePlaySong(std::string_view songId);
    /// "TwoRallekFreePlay:PlaySong:" + songId.
    static std::string TwoRallekPlaySong(std::string_view songId);
    /// "TwoRallekFreePlay:WatchAds:" + songId.
    static std::string TwoRallekWatchAds(std::string_view songId);
    /// "TilesHopFreePlay:PlaySong:" + songId.
    static std::string TilesHopPlaySong(std::string_view songId);
    /// "TilesHopFreePlay:WatchAds:" + songId.
    static std::string TilesHopWatchAds(std::string_view songId);
    /// "ShootingGameFreePlay:PlaySong:" + songId.
    static std::string ShootingPlaySong(std::string_view songId);
    /// "ShottingGameFreePlay:WatchAds:" + songId (spelled so in the reports).
    static std::string ShootingWatchAds(std::string_view songId);
    /// "CharacterTestFreePlay:PlaySong:" + songId.
    static std::string CharacterTestPlaySong(std::string_view songId);
    /// "CharacterTest:WatchAds:" + characterId + ":" + songId.
    static std::string CharacterTestWatchAds(std::string_view characterId, std::string_view songId);
    /// "SwapCharacter:Unlock:" + characterId.
    static std::string SwapCharacterUnlock(std::string_view characterId);
    /// "SelectGameNoteDirection:Unlock:" + directionId.
    static std::string NoteDirectionUnlock(std::string_view directionId);
    /// "Game:" + selectionId + "CharacterSelect:" + characterModel; sent with the value 1.
    static std::string CharacterSelect(std::string_view selectionId, std::string_view characterModel);
    /// "Game:" + selectionId + "CharacterUnlock:" + characterModel; sent with the value 1.
    static std::string CharacterUnlock(std::string_view selectionId, std::string_view characterModel);
    /// "Game:WeaponSelect:" + weaponId; sent with the value 1.
    static std::string WeaponSelect(std::string_view weaponId);
    /// "Game:WeaponUnlock:" + weaponId; sent with the value 1.
    static std::string WeaponUnlock(std::string_view weaponId);
    /// "BoostItem:" + boostName + ":" + songId.
    static std::string BoostItem(std::string_view boostName, std::string_view songId);
    /// Coins earned with ads.
    static constexpr std::string_view COIN_GET_MORE_WATCH_ADS = "Coin:GetMore:WatchAds";
    /// "Event:" + eventId + ":play_week_" + week.
    static std::string EventPlayWeek(std::string_view eventId, int week);
    /// "Event:" + eventId + ":receive_reward_week_" + week.
    static std::string EventReceiveRewardWeek(std::string_view eventId, int week);
    /// Audio-to-level conversion started.
    static constexpr std::string_view DATA_CONVERT_START_GAME = "DataConvert:start-game";
    /// Audio-to-level conversion loaded its data.
    static constexpr std::string_view DATA_CONVERT_END_LOAD_DATA = "DataConvert:end-load-data";
    /// An ad failed to load.
    static constexpr std::string_view ADS_FAILED_TO_LOAD_INTERSTITIAL = "Ads:OnAdFailedToLoad:Interstitial";
    static constexpr std::string_view ADS_FAILED_TO_LOAD_BANNER = "Ads:OnAdFailedToLoad:BannerView";
    static constexpr std::string_view ADS_FAILED_TO_LOAD_REWARDED_INTERSTITIAL =
        "Ads:OnAdFailedToLoad:rewardedInterstitialAd";
    static constexpr std::string_view ADS_FAILED_TO_LOAD_REWARDED_VIDEO =
        "Ads:OnAdFailedToLoad:rewardBasedVideo";
    /// An ad failed to show.
    static constexpr std::string_view ADS_FAILED_TO_SHOW_INTERSTITIAL = "Ads:OnAdFailedToShow:Interstitial";
    static constexpr std::string_view ADS_FAILED_TO_SHOW_REWARDED_VIDEO =
        "Ads:OnAdFailedToShow:rewardBasedVideo";
    /// An ad asked for while not ready.
    static constexpr std::string_view ADS_FAILED_SHOW_INTERSTITIAL = "Ads:FailedShow:Interstitial";
    static constexpr std::string_view ADS_FAILED_SHOW_REWARDED_VIDEO = "Ads:FailedShow:RewardedVideo";
    static constexpr std::string_view ADS_FAILED_SHOW_REWARDED_INTERSTITIAL =
        "Ads:FailedShow:rewardedInterstitialAd";
    static constexpr std::string_view ADS_FAILED_SHOW_BANNER = "Ads:FailedShow:bannerView";
    /// A full-screen ad shown for a request not marked as the main one; sent with the value 1.
    static constexpr std::string_view ADS_SHOW_ADS_NOT_MAIN = "Ads:ShowAds:NotMain";

    // --- Ads and resources -------------------------------------------------------------------
    /// Ad event action, ad types and network.
    static constexpr std::string_view AD_ACTION_SHOW = "Show";
    static constexpr std::string_view AD_TYPE_REWARDED_VIDEO = "RewardedVideo";
    static constexpr std::string_view AD_TYPE_INTERSTITIAL = "Interstitial";
    static constexpr std::string_view AD_NETWORK = "admob";
    /// Resource event of a character bought with coins: currency, item type and item id.
    static constexpr std::string_view RESOURCE_CURRENCY_COIN = "Coin";
    static constexpr std::string_view RESOURCE_ITEM_TYPE_BONUS_COIN = "BonusCoin";
    /// "UnlockCharacter" + characterModel.
    static std::string UnlockCharacterItem(std::string_view characterModel);
};

} // namespace game
