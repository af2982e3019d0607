/*
 * Pins the analytics texts to literals: one table pairs what the names class yields with the text
 * expected, and one loop compares the two. Constants and builder functions are both reached
 * through the class itself, so the test needs no object, engine fixture or frames. The expected
 * side is typed out rather than assembled from the same constants, so an edit to a name cannot
 * silently carry over to its expectation. Changing a text on purpose therefore means changing it
 * in both places.
 */
#include "game/core/AnalyticsEventNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using N = game::AnalyticsEventNames;

// The texts the analytics reports are built on, written out in full.
TEST(AnalyticsEventNamesTest, EveryTextIsExactlyAsReported) {
    // Both halves of a pair are std::string, so the constants are converted explicitly to sit
    // beside the built texts, and rows compare by content. The format differs between builders, so
    // no row can be inferred from its neighbour: MenuEventButton joins with an underscore,
    // BannerClick with a hyphen, and CharacterSelect puts "hero" straight before "CharacterSelect"
    // with no separator. A true flag changes the middle part and not the number: TryWeek(2, false)
    // gives "WeekSelect:TryWeek:2", TryWeek(2, true) "WeekSelect:NoteUpTryWeek:2". An empty id
    // keeps both colons, as in "Gacha::Draw".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(N::MENU_STORY_MODE), "StoryMode"},
        {std::string(N::MENU_NOTE_UP), "NoteUp"},
        {std::string(N::MENU_FREE_PLAY), "FreePlay"},
        {std::string(N::MENU_FOOD_MODE), "Food Mode"},
        {std::string(N::MENU_TWO_RALLEK), "TwoRallek"},
        {std::string(N::MENU_TRY_WEEK), "Try week"},
        {std::string(N::MENU_TILES_HOP), "Tiles hop"},
        {std::string(N::MENU_CHALLENGE), "Challenge"},
        {std::string(N::MENU_FREE_PLAY_LANDSCAPE), "FreePlayLandscape"},
        {std::string(N::MENU_CHARACTER_TEST), "Character test"},
        {std::string(N::MENU_CHARACTER_TEST_V2), "Character test V2"},
        {std::string(N::MENU_SHOTTING), "Shotting"},
        {std::string(N::MENU_ACHIEVEMENT), "Achievement"},
        {N::MenuEventButton("halloween"), "OnClickEvent_halloween"},
        {N::MenuLeaderboard("FreePlay"), "Leaderboard_FreePlay"},
        {N::GachaDraw("g2"), "Gacha:g2:Draw"},
        {N::DownloadSongFail("song_a"), "DownloadSongFail:song_a"},
        {N::BannerClick("b7"), "BannerAds:Click-b7"},
        {N::SongProgression("FreePlayShottingGame", 12), "FreePlayShottingGame_song_index_12"},
        {N::CharacterTestProgression(3), "song_index_3"},
        {N::ApplicationVersion("1.4.0"), "Application:Version:1.4.0"},
        {N::StoryModePlaySong("s1"), "StoryMode:PlaySong:s1"},
        {N::TryWeek(2, false), "WeekSelect:TryWeek:2"},
        {N::TryWeek(2, true), "WeekSelect:NoteUpTryWeek:2"},
        {N::UnlockWeek(5, false), "WeekSelect:UnlockWeek:5"},
        {N::UnlockWeek(5, true), "WeekSelect:NoteUpUnlockWeek:5"},
        {N::FreePlayPlaySong("s1"), "FreePlay:PlaySong:s1"},
        {N::FreePlayWatchAds("s1"), "FreePlay:WatchAds:s1"},
        {N::FreePlayLandscapePlaySong("s1"), "FreePlayLandscape:PlaySong:s1"},
        {N::TwoRallekPlaySong("s1"), "TwoRallekFreePlay:PlaySong:s1"},
        {N::TwoRallekWatchAds("s1"), "TwoRallekFreePlay:WatchAds:s1"},
        {N::TilesHopPlaySong("s1"), "TilesHopFreePlay:PlaySong:s1"},
        {N::TilesHopWatchAds("s1"), "TilesHopFreePlay:WatchAds:s1"},
        {N::ShootingPlaySong("s1"), "ShootingGameFreePlay:PlaySong:s1"},
        {N::ShootingWatchAds("s1"), "ShottingGameFreePlay:WatchAds:s1"},
        {N::CharacterTestPlaySong("s1"), "CharacterTestFreePlay:PlaySong:s1"},
        {N::CharacterTestWatchAds("c3", "s1"), "CharacterTest:WatchAds:c3:s1"},
        {N::SwapCharacterUnlock("c3"), "SwapCharacter:Unlock:c3"},
        {N::NoteDirectionUnlock("d1"), "SelectGameNoteDirection:Unlock:d1"},
        {N::CharacterSelect("hero", "bf2"), "Game:heroCharacterSelect:bf2"},
        {N::CharacterUnlock("hero", "bf2"), "Game:heroCharacterUnlock:bf2"},
        {N::WeaponSelect("w1"), "Game:WeaponSelect:w1"},
        {N::WeaponUnlock("w1"), "Game:WeaponUnlock:w1"},
        {N::BoostItem("double", "s1"), "BoostItem:double:s1"},
        {std::string(N::COIN_GET_MORE_WATCH_ADS), "Coin:GetMore:WatchAds"},
        {N::EventPlayWeek("e1", 3), "Event:e1:play_week_3"},
        {N::EventReceiveRewardWeek("e1", 3), "Event:e1:receive_reward_week_3"},
        {std::string(N::DATA_CONVERT_START_GAME), "DataConvert:start-game"},
        {std::string(N::DATA_CONVERT_END_LOAD_DATA), "DataConvert:end-load-data"},
        {std::string(N::ADS_FAILED_TO_LOAD_INTERSTITIAL), "Ads:OnAdFailedToLoad:Interstitial"},
        {std::string(N::ADS_FAILED_TO_LOAD_BANNER), "Ads:OnAdFailedToLoad:BannerView"},
        {std::string(N::ADS_FAILED_TO_LOAD_REWARDED_INTERSTITIAL),
         "Ads:OnAdFailedToLoad:rewardedInterstitialAd"},
        {std::string(N::ADS_FAILED_TO_LOAD_REWARDED_VIDEO), "Ads:OnAdFailedToLoad:rewardBasedVideo"},
        {std::string(N::ADS_FAILED_TO_SHOW_INTERSTITIAL), "Ads:OnAdFailedToShow:Interstitial"},
        {std::string(N::ADS_FAILED_TO_SHOW_REWARDED_VIDEO), "Ads:OnAdFailedToShow:rewardBasedVideo"},
        {std::string(N::ADS_FAILED_SHOW_INTERSTITIAL), "Ads:FailedShow:Interstitial"},
        {std::string(N::ADS_FAILED_SHOW_REWARDED_VIDEO), "Ads:FailedShow:RewardedVideo"},
        {std::string(N::ADS_FAILED_SHOW_REWARDED_INTERSTITIAL), "Ads:FailedShow:rewardedInterstitialAd"},
        {std::string(N::ADS_FAILED_SHOW_BANNER), "Ads:FailedShow:bannerView"},
        {std::string(N::ADS_SHOW_ADS_NOT_MAIN), "Ads:ShowAds:NotMain"},
        {std::string(N::AD_ACTION_SHOW), "Show"},
        {std::string(N::AD_TYPE_REWARDED_VIDEO), "RewardedVideo"},
        {std::string(N::AD_TYPE_INTERSTITIAL), "Interstitial"},
        {std::string(N::AD_NETWORK), "admob"},
        {std::string(N::RESOURCE_CURRENCY_COIN), "Coin"},
        {std::string(N::RESOURCE_ITEM_TYPE_BONUS_COIN), "BonusCoin"},
        {N::UnlockCharacterItem("bf2"), "UnlockCharacterbf2"},
        // Ids are appended as given: no escaping of separators or spaces.
        {N::FreePlayPlaySong("a:b c"), "FreePlay:PlaySong:a:b c"},
        {N::GachaDraw(""), "Gacha::Draw"},
    };
    // EXPECT_EQ lets the loop run on after a mismatch, so one run reports all the rows that
    // differ. They all fail at this same line; the two strings in the message tell which row it
    // was. Only names with a row above are compared, so a new constant or builder goes unchecked
    // until it gets one, and a builder with a flag needs a row for each value.
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

} // namespace
