#pragma once
// An achievement: an id, texts with keywords, pictures, rewards and the conditions that one game
// activity must meet together. The collectable kinds store their collection by id in the
// achievement store; a challenge achievement (ChallengeAchievement.h) stores per challenge.

#include "game/core/activity/IGameActivity.h"
#include "game/core/records/RewardData.h"
#include "game/progression/achievements/AchievementFilter.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// What lists and listeners see of an achievement.
class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual const std::string& Id() const = 0;
    /// Packaged-resource path of the main picture.
    virtual const std::string& Icon() const = 0;
    /// The song or week picture; empty (and logged) when there is no avatar condition.
    virtual std::string SecondaryIcon() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Content() const = 0;
    virtual bool Collected() const = 0;
    /// Judges one activity; true when it collects (or, for a challenge achievement, meets) it.
    virtual bool CheckAchievementEvent(const IGameActivity* activity) = 0;
    virtual AchievementProgress Progress() = 0;
    virtual bool UseAvatarAchievementFilter() const = 0;
    virtual const std::vector<RewardData>& Rewards() const = 0;
    /// True when the achievement appears in the list.
    virtual bool Show() const = 0;
};

using AchievementPtr = std::shared_ptr<IAchievement>;

/// The shared fields and rules of every achievement kind.
class BaseAchievement : public IAchievement {
public:
    std::string id;
    std::string icon;
    std::vector<RewardData> rewards;
    bool usedSongOrWeekSprite = false;
    std::string title;
    std::string content;
    std::vector<std::string> contents;
    std::vector<FilterPtr> filters;

    const std::string& Id() const override { return id; }
    const std::string& Icon() const override { return icon; }
    std::string SecondaryIcon() const override;
    std::string Title() const override;
    std::string Content() const override;
    bool Collected() const override;
    bool UseAvatarAchievementFilter() const override;
    const std::vector<RewardData>& Rewards() const override { return rewards; }
    /// The sum of the conditions' progress.
    AchievementProgress Progress() override;
    /// The content in the player's language, else the English one.
    std::string ContentByLanguage() const;
    const std::vector<FilterPtr>& Filters() const { return filters; }
    /// The conditions that fill keywords, in order.
    virtual std::vector<FilterPtr> KeyworkFilters() const;

protected:
    /// Asks every condition (also after a refusal, so counting conditions count on every activity
    /// that reaches them) and answers whether all accepted. A condition that fails is logged and
    /// counts as a refusal, so one bad asset never stops the other achievements.
    bool AllFiltersAccept(const IGameActivity& activity);
    /// Marks the achievement collected in the store (which also reports it).
    void MarkCollected();
};

/// The common kind: judged on won games and action events; the tutorial song never counts.
class GeneralAchievement : public BaseAchievement {
public:
    bool show = true;
    bool Show() const override { return show; }
    bool CheckAchievementEvent(const IGameActivity* activity) override;

    /// The built-in mode unlocks (not listed; they pop up when collected).
    static std::shared_ptr<GeneralAchievement> TwoRallekModeAchievement();
    static std::shared_ptr<GeneralAchievement> ShottingModeAchievement();
    static std::shared_ptr<GeneralAchievement> TilesHopModeAchievement();
    static std::shared_ptr<GeneralAchievement> ChallengeAchievement();
    static std::shared_ptr<GeneralAchievement> NodeUpModeAchievement();
};

/// Invisible until collected; judged on won games.
class HiddenAchievement : public BaseAchievement {
public:
    bool Show() const override { return Collected(); }
    bool CheckAchievementEvent(const IGameActivity* activity) override;
};

/// Judged on games that were not won.
class LostGameAchievement : public BaseAchievement {
public:
    bool show = true;
    bool Show() const override { return show; }
    bool CheckAchievementEvent(const IGameActivity* activity) override;
};

/// The song id of a won game's record, or empty.
std::string FinishedSongId(const IGameActivity& activity);

} // namespace game
