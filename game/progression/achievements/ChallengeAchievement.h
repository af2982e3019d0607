#pragma once
// A goal inside a challenge: one song at one difficulty in a few allowed play modes, under
// conditions such as "Miss < 3". Its completion is stored per challenge in the challenge store:
// completed by play, or got over by watching an ad.

#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"
#include "game/progression/achievements/BaseAchievement.h"
#include "game/progression/achievements/SongWeekFilters.h"

namespace game {

class AchievementCheckContext;

/// A challenge goal.
class ChallengeAchievement : public BaseAchievement {
public:
    std::shared_ptr<SongFilter> songFilter = std::make_shared<SongFilter>();
    GameDifficulty difficultMode = GameDifficulty::normal;
    std::vector<GameMode> gameModes;

    bool Show() const override { return true; }
    /// Judges a won game against every condition; stores nothing (the challenge does).
    bool CheckAchievementEvent(const IGameActivity* activity) override;
    /// The conditions that fill keywords, then the song condition.
    std::vector<FilterPtr> KeyworkFilters() const override;

    /// The id of the goal's song; empty when it names none.
    std::string SongId() const;
    GameDifficulty DifficultMode() const { return difficultMode; }
    /// The allowed play modes; FreePlay alone when none are listed.
    std::vector<GameMode> GameModes() const;
    /// The song and the conditions' descriptions, one per line.
    std::string Description() const;
    /// The conditions a running play can break, in order.
    std::vector<IChallengeFilter*> ChallengeFilters() const;
    /// "- " + each challenge condition's requirement line, one per line.
    std::string GetRequirementsText(const AchievementCheckContext& context) const;
    /// Each challenge condition's progress line, one per line.
    std::string GetFilterProgressText(const MatchRecorder& record) const;
    /// True when the running record already breaks a condition.
    bool MatchesAnyFilter(const MatchRecorder& record) const;

    /// Completed for the challenge (the store's GetOver flag).
    bool IsChallengeCompleted(std::string_view challengeId) const;
    /// Got over by an ad for the challenge (the store's GetOverByAds flag).
    bool IsChallengePassed(std::string_view challengeId) const;
    /// Completed by play: GetOver 1, then GetOverByAds 0.
    void MarkChallengeCompleted(std::string_view challengeId) const;
    /// Got over by an ad: GetOver 1, then GetOverByAds 1.
    void MarkChallengePassed(std::string_view challengeId) const;
};

} // namespace game
