// LevelController: story weeks, the graph of which week follows and unlocks which, and the stored
// week unlocks and completions.

#include "engine/store/PreferenceStore.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <map>
#include <string>

namespace game {

namespace {

// Derives the weeks from listSong, links them into a graph and answers which weeks follow a given
// one or are unlocked by it. BuildWeekRelationships fills weeksInfo and listWeekRelationships;
// lookups then go from week number to week id to relationship, so it has to run again when the
// weeks of listSong change. For a number without a relationship, the next number stands in as the
// following week. Unlocks and completions are stored by mode and week id, while one current week
// number is kept in the preferences under a key that depends on the controller's event and mode.
std::string CurrentWeekUnlockKey(const LevelController& controller) {
    if (controller.gameMode == GameMode::StoryModeNoteUp)
        return "current-week-unlock_" + controller.eventId + "note-up";
    return controller.eventId + "current-week-unlock";
}

// The first song of every week numbered 0 to lastWeek, in week order. Walks the songs rather than the
// numbers, as an event catalogue's week numbers are not renumbered and may be far apart.
std::map<int, const Song*> FirstSongOfEachWeek(const std::vector<Song>& songs, int lastWeek) {
    // try_emplace leaves a week that is already present alone, which is what keeps its first song.
    // The pointers lead into songs, so that list must outlive the map unchanged.
    std::map<int, const Song*> firsts;
    for (const Song& song : songs)
        if (song.week >= 0 && song.week <= lastWeek) firsts.try_emplace(song.week, &song);
    return firsts;
}

} // namespace

std::vector<WeekInfo> LevelController::GetWeekInfos() const {
    std::vector<WeekInfo> infos;
    for (const auto& [week, first] : FirstSongOfEachWeek(listSong, GetMaxWeekLocal())) {
        WeekInfo info;
        info.week = week;
        info.weekId = first->weekId;
        // A week has no name of its own; the singer of its first song serves, here and in
        // GetListWeekName.
        info.weekName = first->singer;
        info.iconOP = first->opCharacterIcon;
        infos.push_back(std::move(info));
    }
    return infos;
}

// A relationship from the catalogue wins; a week without one is chained to its neighbours in the
// list. For weeks a, b, c with no stored data, b gets a as previous and c as both next and
// unlockable, while c gets no next week at all.
void LevelController::BuildWeekRelationships() {
    listWeekRelationships.clear();
    // Has to be filled before the loop, as the sort below looks week numbers up in it.
    weeksInfo = GetWeekInfos();
    for (std::size_t k = 0; k < weeksInfo.size(); ++k) {
        const std::string& weekId = weeksInfo[k].weekId;
        WeekRelationship* stored = nullptr;
        if (songData) {
            auto it = std::find_if(songData->weeksRelationships.begin(), songData->weeksRelationships.end(),
                                   [&](const WeekRelationship& r) { return r.weekId == weekId; });
            // Points into the catalogue, so the sort below reorders the catalogue's own list as
            // well as the copy that is kept.
            if (it != songData->weeksRelationships.end()) stored = &*it;
        }
        WeekRelationship fallback;
        if (!stored) {
            fallback.weekId = weekId;
            if (k + 1 < weeksInfo.size()) fallback.nextWeeksId.push_back(weeksInfo[k + 1].weekId);
            if (k > 0) fallback.previousWeeksId.push_back(weeksInfo[k - 1].weekId);
            fallback.nextWeeksIdCanUnlock = fallback.nextWeeksId;
            stored = &fallback;
        }
        // Ids missing from weeksInfo count as week 0 and so move to the front; ties keep their
        // order. Only nextWeeksId is sorted, while nextWeeksIdCanUnlock stays in the order it was
        // given.
        std::stable_sort(stored->nextWeeksId.begin(), stored->nextWeeksId.end(),
                         [this](const std::string& a, const std::string& b) {
                             return GetWeekByWeekId(a) < GetWeekByWeekId(b);
                         });
        listWeekRelationships.push_back(*stored);
    }
}

std::vector<Song> LevelController::GetWeekSong(int week) const {
    std::vector<Song> songs;
    for (const Song& song : listSong)
        if (song.week == week) songs.push_back(song);
    return songs;
}

std::vector<Song> LevelController::GetWeekSong(int week, GameMode mode) const {
    std::vector<Song> songs = GetWeekSong(week);
    // The mode matters only for CharacterTestV2, which keeps just the songs with a vocal.
    if (mode == GameMode::CharacterTestV2)
        std::erase_if(songs, [](const Song& song) { return !song.hasVocal; });
    return songs;
}

std::vector<Song> LevelController::GetWeekSong(std::string_view weekId) const {
    std::vector<Song> songs;
    for (const Song& song : listSong)
        if (song.weekId == weekId) songs.push_back(song);
    return songs;
}

std::vector<Song> LevelController::GetWeekSong(std::string_view weekId, GameMode /*mode*/) const {
    return GetWeekSong(weekId);
}

// Reads the last song's week, which is the highest only while listSong is in week order. An empty
// list gives 0, the same as a list that ends in week 0.
int LevelController::GetMaxWeekLocal() const {
    if (listSong.empty()) return 0;
    return std::min(listSong.back().week, GameConfig::MAX_WEEK_IN_GAME);
}

// Banners are counted as extra weeks after the last real one. A missing callback or a negative
// count adds none.
int LevelController::GetMaxWeek() const {
    const int banners = weekBannerCount ? std::max(weekBannerCount(), 0) : 0;
    return GetMaxWeekLocal() + banners;
}

// With a highest local week of 7, currentWeek 8 gives 1, the first banner; zero or less means a
// real week is selected.
int LevelController::GetWeekBannerIndex() const {
    return currentWeek - GetMaxWeekLocal();
}

std::vector<std::string> LevelController::GetListWeekName() const {
    std::vector<std::string> names;
    for (const auto& [week, first] : FirstSongOfEachWeek(listSong, GetMaxWeekLocal() - 1))
        names.push_back(first->singer);
    return names;
}

const WeekInfo* LevelController::FindWeek(int week) const {
    auto it = std::find_if(weeksInfo.begin(), weeksInfo.end(),
                           [week](const WeekInfo& w) { return w.week == week; });
    return it == weeksInfo.end() ? nullptr : &*it;
}

// Null has two causes: the number is not in weeksInfo, which is logged, or its week id has no
// relationship. The pointer is good until the next BuildWeekRelationships.
const WeekRelationship* LevelController::RelationshipOf(int week) const {
    const WeekInfo* info = FindWeek(week);
    if (!info) {
        GameLog::Log("Not found week: " + std::to_string(week));
        return nullptr;
    }
    auto it = std::find_if(listWeekRelationships.begin(), listWeekRelationships.end(),
                           [info](const WeekRelationship& r) { return r.weekId == info->weekId; });
    return it == listWeekRelationships.end() ? nullptr : &*it;
}

std::string LevelController::GetWeekIdByWeek(int week) const {
    if (const WeekInfo* info = FindWeek(week)) return info->weekId;
    GameLog::Log("Not found week: " + std::to_string(week));
    return {};
}

// An unknown id gives 0, which is also a valid week number. Code that must tell the two apart
// searches weeksInfo itself, as NextWeekInfos does.
int LevelController::GetWeekByWeekId(std::string_view weekId) const {
    auto it = std::find_if(weeksInfo.begin(), weeksInfo.end(),
                           [weekId](const WeekInfo& w) { return w.weekId == weekId; });
    if (it != weeksInfo.end()) return it->week;
    GameLog::Log("Not found week id: " + std::string(weekId));
    return 0;
}

// A relationship with empty lists means that nothing follows and gives an empty result; only a
// missing relationship falls back to the next number, and then only if that week exists.
std::vector<const WeekInfo*> LevelController::NextWeekInfos(int week, bool canUnlock) const {
    std::vector<const WeekInfo*> next;
    const WeekRelationship* relationship = RelationshipOf(week);
    if (!relationship) {
        if (const WeekInfo* following = FindWeek(week + 1)) next.push_back(following);
        return next;
    }
    // Ids the week list does not know name no week that could be shown or unlocked; they are skipped.
    for (const std::string& id : canUnlock ? relationship->nextWeeksIdCanUnlock : relationship->nextWeeksId) {
        auto it = std::find_if(weeksInfo.begin(), weeksInfo.end(),
                               [&](const WeekInfo& w) { return w.weekId == id; });
        if (it != weeksInfo.end()) next.push_back(&*it);
    }
    return next;
}

std::vector<std::string> LevelController::GetNextWeeksId(int week) {
    std::vector<std::string> ids;
    if (LevelController* controller = ins())
        for (const WeekInfo* info : controller->NextWeekInfos(week, false)) ids.push_back(info->weekId);
    return ids;
}

std::string LevelController::GetNextWeekId(int week) {
    std::vector<std::string> ids = GetNextWeeksId(week);
    return ids.empty() ? std::string() : ids.front();
}

std::vector<std::string> LevelController::GetNextWeeksIdCanUnlock(int week) {
    std::vector<std::string> ids;
    if (LevelController* controller = ins())
        for (const WeekInfo* info : controller->NextWeekInfos(week, true)) ids.push_back(info->weekId);
    return ids;
}

std::string LevelController::GetNextWeekIdCanUnlock(int week) {
    std::vector<std::string> ids = GetNextWeeksIdCanUnlock(week);
    // The unlockable ids are not sorted by week, so this is the first known one in the given
    // order, not necessarily the lowest week.
    return ids.empty() ? std::string() : ids.front();
}

std::vector<int> LevelController::NextWeekNumbers(int week, bool canUnlock) const {
    // Unlike NextWeekInfos, this fallback does not check that the week exists: with weeks 0 to 7,
    // asking for 9 gives 10 here and nothing there.
    if (!RelationshipOf(week)) return {week + 1};
    std::vector<int> weeks;
    for (const WeekInfo* info : NextWeekInfos(week, canUnlock)) weeks.push_back(info->week);
    return weeks;
}

std::vector<int> LevelController::GetNextWeeks(int week) {
    LevelController* controller = ins();
    return controller ? controller->NextWeekNumbers(week, false) : std::vector<int>();
}

// Gives -1 both when no week follows and when there is no controller.
int LevelController::GetNextWeek(int week) {
    std::vector<int> weeks = GetNextWeeks(week);
    return weeks.empty() ? -1 : weeks.front();
}

std::vector<int> LevelController::GetNextWeeksCanUnlock(int week) {
    LevelController* controller = ins();
    return controller ? controller->NextWeekNumbers(week, true) : std::vector<int>();
}

int LevelController::GetNextWeekCanUnlock(int week) {
    std::vector<int> weeks = GetNextWeeksCanUnlock(week);
    return weeks.empty() ? -1 : weeks.front();
}

// With a relationship, unlocks all its unlockable weeks for the current mode and moves
// currentSongId to the first song of the first one. Without one, goes by number and also stores
// week + 1 as the current unlock, which the first path does not do.
void LevelController::CheckAndUnlockNextWeek(int week) {
    LevelController* controller = ins();
    if (!controller) return;
    auto moveToFirstSong = [controller](auto matches) {
        auto it = std::find_if(controller->listSong.begin(), controller->listSong.end(),
                               [&](const Song& song) { return matches(song); });
        // A week the list lacks leaves the current song where it is rather than pointing outside the list.
        if (it != controller->listSong.end())
            controller->currentSongId = static_cast<int>(it - controller->listSong.begin());
    };

    if (const WeekRelationship* relationship = controller->RelationshipOf(week)) {
        // The end of the graph: nothing is unlocked and the current song stays selected.
        if (relationship->nextWeeksIdCanUnlock.empty()) return;
        for (const std::string& id : relationship->nextWeeksIdCanUnlock)
            PlayerDataStore::SetWeekUnlocked(controller->gameMode, id, 1);
        const std::string first = relationship->nextWeeksIdCanUnlock.front();
        moveToFirstSong([&](const Song& song) { return song.weekId == first; });
        return;
    }
    SetCurrentWeekUnlock(week + 1);
    // The number above is stored in either case, but unlocking and moving need a week that
    // weeksInfo knows.
    if (controller->FindWeek(week + 1)) {
        controller->UnlockWeek(week + 1, controller->gameMode);
        moveToFirstSong([&](const Song& song) { return song.week == week + 1; });
    }
}

void LevelController::UnlockWeek(int week, GameMode mode) {
    SetWeekUnlockStatus(mode, week, 1);
}

// The number is turned into the week id before storing, so a stored unlock stays with its week
// when weeks are renumbered. A number that weeksInfo lacks is ignored.
void LevelController::SetWeekUnlockStatus(GameMode mode, int week, int value) {
    if (const WeekInfo* info = FindWeek(week)) PlayerDataStore::SetWeekUnlocked(mode, info->weekId, value);
}

void LevelController::SetWeekCompleteStatus(GameMode mode, int week, int value) {
    if (const WeekInfo* info = FindWeek(week)) PlayerDataStore::SetWeekComplete(mode, info->weekId, value);
}

// The given week is included: 3 unlocks weeks up to and including 3 in both story modes. Later
// weeks are left as they are, not locked again. The current week number is written only for the
// controller's present mode.
void LevelController::UnlockToWeek(int week) {
    LevelController* controller = ins();
    if (!controller) return;
    SetCurrentWeekUnlock(week);
    for (const WeekInfo& info : controller->weeksInfo) {
        if (info.week > week) continue;
        PlayerDataStore::SetWeekUnlocked(GameMode::StoryMode, info.weekId, 1);
        PlayerDataStore::SetWeekUnlocked(GameMode::StoryModeNoteUp, info.weekId, 1);
    }
}

bool LevelController::IsWeekUnlocked(GameMode mode, int week) const {
    const WeekInfo* info = FindWeek(week);
    // A week that weeksInfo does not know counts as locked.
    return info && PlayerDataStore::IsWeekUnlocked(mode, info->weekId);
}

bool LevelController::IsWeekCompleted(GameMode mode, int week) const {
    const WeekInfo* info = FindWeek(week);
    return info && PlayerDataStore::IsWeekComplete(mode, info->weekId);
}

int LevelController::GetMaxWeekUnlocked(GameMode mode) const {
    // weeksInfo is in ascending week order, so walking it backwards finds the highest unlocked
    // week first. Gaps do not matter: with 0, 1 and 5 unlocked the result is 5.
    for (auto it = weeksInfo.rbegin(); it != weeksInfo.rend(); ++it)
        if (PlayerDataStore::IsWeekUnlocked(mode, it->weekId)) return it->week;
    return 0;
}

// The key follows the controller's gameMode and eventId, so the same call can read another value
// after either changes. Zero stands for nothing stored and for no controller.
int LevelController::GetCurrentWeekUnlock() {
    LevelController* controller = ins();
    if (!controller) return 0;
    return engine::store::PreferenceStore::Default().GetInt(CurrentWeekUnlockKey(*controller), 0);
}

void LevelController::SetCurrentWeekUnlock(int week) {
    LevelController* controller = ins();
    if (!controller) return;
    engine::store::PreferenceStore::Default().SetInt(CurrentWeekUnlockKey(*controller), week);
}

// The first week is whatever week the list starts with, not a fixed number. weeksInfo must be
// built by then, since UnlockWeek ignores numbers it cannot find there.
void LevelController::UnlockFirstWeek() {
    if (listSong.empty()) return;
    const int week = listSong.front().week;
    UnlockWeek(week, GameMode::StoryMode);
    UnlockWeek(week, GameMode::StoryModeNoteUp);
}

bool LevelController::IsClearWeek() const {
    if (!IsStoryMode()) return false;
    const Song* current = GetCurrentSong();
    const Song* next = GetNextSong();
    // The week ends where the next song belongs to another week or there is no next song.
    return !next || !current || next->week != current->week;
}

void LevelController::ClearWeek() {
    weekScore = 0;
    // No longer matching the week just played, this makes the next AddScore start a fresh week
    // total even if the same week is replayed.
    weekScoreWeek = -1;
    PlayerDataStore::AddPlayerCoin(GetCoinBonusWhenClearWeek());
}

int LevelController::GetCoinBonusWhenClearWeek() const {
    if (GameConfig::IS_COIN_SYSTEM_ENABLED <= 0) return 0;
    long long total = 0;
    for (const Song& song : GetWeekSong(currentWeek)) {
        const int bonus = song.GetCoinBonus(gameDifficultMode);
        // A bonus of -1 means the song sets none and takes the configured default; a bonus of 0 is
        // kept as zero.
        total += bonus == -1 ? GameConfig::NUM_COIN_BONUS_WEEK_CLEAR : bonus;
    }
    // Summed in a wider type and clamped, so that large bonuses stop at the int limits instead of
    // overflowing.
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

} // namespace game
