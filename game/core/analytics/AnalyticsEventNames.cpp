/*
 * Builds event texts by passing fixed fragments and the caller's ids to one joining helper, which
 * returns an owned string. The helper inserts no separators, so every colon and underscore of the
 * fixed text sits in the literals of the builder concerned. Ids go in unchecked: an empty one
 * leaves its place blank, and a colon inside one reads like a further separator. The builders keep
 * no state and send nothing; that is left to the caller.
 */
#include "game/core/analytics/AnalyticsEventNames.h"

#include <initializer_list>

namespace game {

namespace {
// Appends the parts in order with nothing between them. The views only have to stay valid during
// the call, which is why builders can pass the temporary from std::to_string: it lives until the
// end of the full expression containing the call. The result owns its characters, so it may
// outlive the ids.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}
} // namespace

std::string AnalyticsEventNames::MenuEventButton(std::string_view eventId) {
    return Join({"OnClickEvent_", eventId});
}

std::string AnalyticsEventNames::MenuLeaderboard(std::string_view gameModeName) {
    return Join({"Leaderboard_", gameModeName});
}

std::string AnalyticsEventNames::GachaDraw(std::string_view gachaId) {
    return Join({"Gacha:", gachaId, ":Draw"});
}

std::string AnalyticsEventNames::DownloadSongFail(std::string_view songId) {
    return Join({"DownloadSongFail:", songId});
}

std::string AnalyticsEventNames::BannerClick(std::string_view adId) {
    return Join({"BannerAds:Click-", adId});
}

// The index is written as plain decimal without padding: "FreePlay" and 3 give
// "FreePlay_song_index_3".
std::string AnalyticsEventNames::SongProgression(std::string_view gameModeName, int songIndex) {
    return Join({gameModeName, "_song_index_", std::to_string(songIndex)});
}

// Has no mode prefix and no leading underscore, so index 3 gives "song_index_3", distinct from
// SongProgression's text even when that one gets an empty mode name.
std::string AnalyticsEventNames::CharacterTestProgression(int songIndex) {
    return Join({"song_index_", std::to_string(songIndex)});
}

std::string AnalyticsEventNames::ApplicationVersion(std::string_view appVersion) {
    return Join({"Application:Version:", appVersion});
}

std::string AnalyticsEventNames::StoryModePlaySong(std::string_view songId) {
    return Join({"StoryMode:PlaySong:", songId});
}

// The flag swaps the whole fixed prefix, while the week number is appended the same way in both
// cases: week 2 gives "WeekSelect:NoteUpTryWeek:2" with the flag set and "WeekSelect:TryWeek:2"
// without it.
std::string AnalyticsEventNames::TryWeek(int week, bool noteUp) {
    return Join({noteUp ? "WeekSelect:NoteUpTryWeek:" : "WeekSelect:TryWeek:", std::to_string(week)});
}

std::string AnalyticsEventNames::UnlockWeek(int week, bool noteUp) {
    return Join({noteUp ? "WeekSelect:NoteUpUnlockWeek:" : "WeekSelect:UnlockWeek:", std::to_string(week)});
}

std::string AnalyticsEventNames::FreePlayPlaySong(std::string_view songId) {
    return Join({"FreePlay:PlaySong:", songId});
}

std::string AnalyticsEventNames::FreePlayWatchAds(std::string_view songId) {
    return Join({"FreePlay:WatchAds:", songId});
}

std::string AnalyticsEventNames::FreePlayLandscapePlaySong(std::string_view songId) {
    return Join({"FreePlayLandscape:PlaySong:", songId});
}

std::string AnalyticsEventNames::TwoRallekPlaySong(std::string_view songId) {
    return Join({"TwoRallekFreePlay:PlaySong:", songId});
}

std::string AnalyticsEventNames::TwoRallekWatchAds(std::string_view songId) {
    return Join({"TwoRallekFreePlay:WatchAds:", songId});
}

std::string AnalyticsEventNames::TilesHopPlaySong(std::string_view songId) {
    return Join({"TilesHopFreePlay:PlaySong:", songId});
}

std::string AnalyticsEventNames::TilesHopWatchAds(std::string_view songId) {
    return Join({"TilesHopFreePlay:WatchAds:", songId});
}

std::string AnalyticsEventNames::ShootingPlaySong(std::string_view songId) {
    return Join({"ShootingGameFreePlay:PlaySong:", songId});
}

// The prefix is spelled differently from the one in ShootingPlaySong, so merging the two into a
// shared constant would change a text that reports rely on.
std::string AnalyticsEventNames::ShootingWatchAds(std::string_view songId) {
    return Join({"ShottingGameFreePlay:WatchAds:", songId});
}

std::string AnalyticsEventNames::CharacterTestPlaySong(std::string_view songId) {
    return Join({"CharacterTestFreePlay:PlaySong:", songId});
}

// Both ids are string views, so swapped arguments compile without complaint; the character must
// come first.
std::string AnalyticsEventNames::CharacterTestWatchAds(std::string_view characterId,
                                                       std::string_view songId) {
    return Join({"CharacterTest:WatchAds:", characterId, ":", songId});
}

std::string AnalyticsEventNames::SwapCharacterUnlock(std::string_view characterId) {
    return Join({"SwapCharacter:Unlock:", characterId});
}

std::string AnalyticsEventNames::NoteDirectionUnlock(std::string_view directionId) {
    return Join({"SelectGameNoteDirection:Unlock:", directionId});
}

// No separator follows the selection id, so "P1" and "bob" give "Game:P1CharacterSelect:bob". With
// an empty selection id the text becomes "Game:CharacterSelect:bob".
std::string AnalyticsEventNames::CharacterSelect(std::string_view selectionId,
                                                 std::string_view characterModel) {
    return Join({"Game:", selectionId, "CharacterSelect:", characterModel});
}

std::string AnalyticsEventNames::CharacterUnlock(std::string_view selectionId,
                                                 std::string_view characterModel) {
    return Join({"Game:", selectionId, "CharacterUnlock:", characterModel});
}

std::string AnalyticsEventNames::WeaponSelect(std::string_view weaponId) {
    return Join({"Game:WeaponSelect:", weaponId});
}

std::string AnalyticsEventNames::WeaponUnlock(std::string_view weaponId) {
    return Join({"Game:WeaponUnlock:", weaponId});
}

std::string AnalyticsEventNames::BoostItem(std::string_view boostName, std::string_view songId) {
    return Join({"BoostItem:", boostName, ":", songId});
}

// The week is part of the last segment rather than a segment of its own: event "xmas" and week 4
// give "Event:xmas:play_week_4".
std::string AnalyticsEventNames::EventPlayWeek(std::string_view eventId, int week) {
    return Join({"Event:", eventId, ":play_week_", std::to_string(week)});
}

std::string AnalyticsEventNames::EventReceiveRewardWeek(std::string_view eventId, int week) {
    return Join({"Event:", eventId, ":receive_reward_week_", std::to_string(week)});
}

std::string AnalyticsEventNames::UnlockCharacterItem(std::string_view characterModel) {
    return Join({"UnlockCharacter", characterModel});
}

} // namespace game
