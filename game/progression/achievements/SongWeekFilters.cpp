/*
 * Songs and weeks are looked up through LevelController when needed and returned as copies, so a
 * condition stores just an id or a number. SongFilter and WeekFilter only compare the finished
 * record with that target. StoryModeWeekFilter joins a week and a miss condition and also writes
 * to the AchievementStore: songs that pass are added, songs that fail the miss condition are
 * removed, and the week is complete once the stored list covers it. Its check therefore changes
 * stored progress and is more than a question.
 */
#include "game/progression/achievements/SongWeekFilters.h"

#include "engine/debug/Log.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/text/TextUtil.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <set>

namespace game {
namespace {
// The remote number is read once, when the filter is made, so a later configuration change needs a
// new filter. A remote value of 9 with a last week of 7 gives week 7; without a level controller
// the cap is 0.
std::shared_ptr<WeekFilter> UnlockWeek(std::string_view remoteKey) {
    auto filter = std::make_shared<WeekFilter>();
    const LevelController* level = LevelController::ins();
    const int maxWeek = level ? level->GetMaxWeek() : 0;
    filter->week = std::min(RemoteConfig::GetRemoteInt(remoteKey, 0), maxWeek);
    return filter;
}

std::shared_ptr<StoryModeWeekFilter> UnlockFilter(std::shared_ptr<WeekFilter> week) {
    auto filter = std::make_shared<StoryModeWeekFilter>();
    filter->weekFilter = std::move(week);
    // Takes the place of the default MissFilter that the new condition starts with.
    filter->missFilter = MissFilter::UnlimitMissFilter();
    return filter;
}
} // namespace

std::optional<Song> SongFilter::TargetSong() const {
    const LevelController* level = LevelController::ins();
    if (!level || level->listSong.empty()) return std::nullopt;
    const auto& songs = level->listSong;
    if (targetSpecificSong) {
        auto it = std::find_if(songs.begin(), songs.end(), [&](const Song& s) { return s.id == songId; });
        if (it == songs.end()) return std::nullopt;
        return *it;
    }
    // The sign is tested before the cast, since -1 as size_t would become a huge number. Negative
    // and too large indexes both end at the last song: with 12 songs, index 12 is logged and gives
    // songs[11]. back() is valid because an empty list has already returned.
    if (songIndex >= 0 && static_cast<std::size_t>(songIndex) < songs.size())
        return songs[static_cast<std::size_t>(songIndex)];
    ENGINE_LOG_ERROR("Song filter {} has index is out of range{}", name, songIndex);
    return songs.back();
}

bool SongFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    if (!record) return false;
    const std::optional<Song> song = TargetSong();
    return song && record->SongId == song->id;
}

std::string SongFilter::Description() const {
    const std::optional<Song> song = TargetSong();
    return filters::Format(filters::Translate("Play {0} song"), song ? song->songName : std::string());
}

std::string SongFilter::ReplaceKeywords(std::string text) const {
    const std::optional<Song> song = TargetSong();
    if (!song) return text;
    text = filters::ReplaceAll(std::move(text), "~songName~", song->songName);
    text = filters::ReplaceAll(std::move(text), "~singer~", song->singer);
    return filters::ReplaceAll(std::move(text), "~week~", std::to_string(song->week));
}

std::string SongFilter::Icon() const {
    const std::optional<Song> song = TargetSong();
    return song ? song->opCharacterIcon : std::string();
}

int WeekFilter::Week() const {
    if (!useWeekId) return week;
    // A week id that yields no songs gives week 0.
    const std::optional<Song> first = FirstSongOfWeek();
    return first ? first->week : 0;
}

std::optional<Song> WeekFilter::FirstSongOfWeek() const {
    const LevelController* level = LevelController::ins();
    if (!level) return std::nullopt;
    // The explicit string_view selects the overload by id; a number goes to the one by week. The
    // list is local, so its first song is returned by value.
    const std::vector<Song> songs =
        useWeekId ? level->GetWeekSong(std::string_view(weekId)) : level->GetWeekSong(week);
    if (songs.empty()) return std::nullopt;
    return songs.front();
}

bool WeekFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    if (!record) return false;
    // An id is compared directly with the record's, without the song list; in the other branch
    // Week() simply returns the field.
    return useWeekId ? record->WeekId == weekId : record->Week == Week();
}

std::string WeekFilter::Description() const {
    return filters::Format(filters::Translate("Play at {0} week"),
                           useWeekId ? weekId : TextUtil::OrdinalSuffix(week));
}

std::string WeekFilter::ReplaceKeywords(std::string text) const {
    const std::optional<Song> first = FirstSongOfWeek();
    if (!first) return text;
    text = filters::ReplaceAll(std::move(text), "~singer~", first->singer);
    return filters::ReplaceAll(std::move(text), "~week~", std::to_string(first->week));
}

std::string WeekFilter::Icon() const {
    const std::optional<Song> first = FirstSongOfWeek();
    return first ? first->opCharacterIcon : std::string();
}

std::shared_ptr<WeekFilter> WeekFilter::ChallengeWeekFilter() {
    return UnlockWeek("CHMUW");
}
std::shared_ptr<WeekFilter> WeekFilter::ShootingWeekFilter() {
    return UnlockWeek("SGMUW");
}
std::shared_ptr<WeekFilter> WeekFilter::TilesHopWeekFilter() {
    return UnlockWeek("THMUW");
}
std::shared_ptr<WeekFilter> WeekFilter::NoteUpWeekFilter() {
    return UnlockWeek("NUMUW");
}
std::shared_ptr<WeekFilter> WeekFilter::TwoRallekWeekFilter() {
    return UnlockWeek("TFMUW");
}

bool StoryModeWeekFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    if (!record || record->GetMatchGameMode() != GameMode::StoryMode || record->IsTryWeek) return false;
    if (!weekFilter || !weekFilter->CheckAchievementEvent(event)) return false;
    AchievementStore& store = PlayerDataSections::Instance().GetIdFlagData();
    // A play that fails the miss condition takes the song off the stored list, so an earlier good
    // play no longer counts. The mode, try-week and week tests come first, so that plays they
    // refuse leave the list alone.
    if (!missFilter || !missFilter->CheckAchievementEvent(event)) {
        store.RemoveNoMissSong(record->Week, record->SongId);
        return false;
    }
    // Stored before the cleared test, so songs of an unfinished week add up over several plays.
    const std::vector<std::string> finished = store.AddNoMissSong(record->Week, record->SongId);
    if (!record->IsWeekCleared) return false;
    const LevelController* level = LevelController::ins();
    const std::size_t weekSongs = level ? level->GetWeekSong(record->Week).size() : 0;
    // The set counts a repeated id once: for a week of 3 songs, a stored list of a, b, b counts 2
    // and the week is not complete.
    const std::set<std::string> distinct(finished.begin(), finished.end());
    return distinct.size() == weekSongs;
}

std::string StoryModeWeekFilter::Description() const {
    return filters::Format(filters::Translate("{0} and unlock it in the Story Mode"),
                           weekFilter ? weekFilter->Description() : std::string());
}

std::string StoryModeWeekFilter::ReplaceKeywords(std::string text) const {
    return weekFilter ? weekFilter->ReplaceKeywords(std::move(text)) : text;
}

std::string StoryModeWeekFilter::Icon() const {
    return weekFilter ? weekFilter->Icon() : std::string();
}

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
    return UnlockFilter(WeekFilter::ChallengeWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
    return UnlockFilter(WeekFilter::ShootingWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTilesHopModeFilter() {
    return UnlockFilter(WeekFilter::TilesHopWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
    return UnlockFilter(WeekFilter::NoteUpWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoRallekFilter() {
    return UnlockFilter(WeekFilter::TwoRallekWeekFilter());
}

} // namespace game
