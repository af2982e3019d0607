/*
 * Judges a won game for a challenge goal, builds the goal's texts, and reads and writes its two
 * stored flags. Judging and storing are separate steps: the check only answers, and the outcome is
 * recorded through one of the Mark methods under the challenge id and the goal id together.
 * Requirement, progress and broken checks use only the conditions that are challenge conditions,
 * while the description takes in the song and every condition.
 */
#include "game/progression/achievements/ChallengeAchievement.h"

#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/PlayerDataSections.h"

namespace game {
namespace {
ChallengeStore& Store() {
    return PlayerDataSections::Instance().GetChallengeData();
}
} // namespace

// Only the entries of `filters` are asked; songFilter, the difficulty and the modes are not
// compared here.
bool ChallengeAchievement::CheckAchievementEvent(const IGameActivity* activity) {
    if (!dynamic_cast<const SongFinishedActivity*>(activity)) return false;
    return AllFiltersAccept(*activity);
}

// Title() and Content() of the base call this override, which is how the song's keywords reach the
// goal's texts.
std::vector<FilterPtr> ChallengeAchievement::KeyworkFilters() const {
    std::vector<FilterPtr> list = BaseAchievement::KeyworkFilters();
    if (songFilter) list.push_back(songFilter);
    return list;
}

std::string ChallengeAchievement::SongId() const {
    if (!songFilter) return {};
    const std::optional<Song> song = songFilter->TargetSong();
    return song ? song->id : std::string();
}

std::vector<GameMode> ChallengeAchievement::GameModes() const {
    if (gameModes.empty()) return {GameMode::FreePlay};
    return gameModes;
}

std::string ChallengeAchievement::Description() const {
    // The song is a condition like the others, and the one the player must know before playing.
    std::string text = songFilter && !SongId().empty() ? songFilter->Description() : std::string();
    for (const FilterPtr& f : filters) {
        if (!f) continue;
        // The break goes in only after earlier text, so a goal without a song does not start with
        // a blank line.
        if (!text.empty()) text += "\n";
        text += f->Description();
    }
    return text;
}

// The raw pointers belong to `filters` and are valid only while its entries stay in place. Null
// and non-challenge conditions are left out.
std::vector<IChallengeFilter*> ChallengeAchievement::ChallengeFilters() const {
    std::vector<IChallengeFilter*> list;
    for (const FilterPtr& f : filters)
        if (auto* c = dynamic_cast<IChallengeFilter*>(f.get())) list.push_back(c);
    return list;
}

std::string ChallengeAchievement::GetRequirementsText(const AchievementCheckContext& context) const {
    std::string text;
    for (IChallengeFilter* f : ChallengeFilters()) {
        if (!text.empty()) text += "\n";
        text += "- " + f->GetRequirementText(context);
    }
    return text;
}

std::string ChallengeAchievement::GetFilterProgressText(const MatchRecorder& record) const {
    std::string text;
    for (IChallengeFilter* f : ChallengeFilters()) {
        if (!text.empty()) text += "\n";
        text += f->GetProgressText(record);
    }
    return text;
}

// A match here means a broken condition: with "Miss < 3", a record with 3 misses answers true and
// one with 2 answers false.
bool ChallengeAchievement::MatchesAnyFilter(const MatchRecorder& record) const {
    for (IChallengeFilter* f : ChallengeFilters())
        if (f->IsBroken(record)) return true;
    return false;
}

bool ChallengeAchievement::IsChallengeCompleted(std::string_view challengeId) const {
    return Store().IsPassed(challengeId, id);
}

bool ChallengeAchievement::IsChallengePassed(std::string_view challengeId) const {
    return Store().IsPassedByAds(challengeId, id);
}

// Clearing the ad flag matters when the goal was got over by an ad earlier and is now won by play.
void ChallengeAchievement::MarkChallengeCompleted(std::string_view challengeId) const {
    Store().SetPassed(challengeId, id);
    Store().ClearPassedByAds(challengeId, id);
}

// Sets both flags, so IsChallengeCompleted is true after an ad as well; only IsChallengePassed
// tells the two ways apart.
void ChallengeAchievement::MarkChallengePassed(std::string_view challengeId) const {
    Store().SetPassed(challengeId, id);
    Store().SetPassedByAds(challengeId, id);
}

} // namespace game
