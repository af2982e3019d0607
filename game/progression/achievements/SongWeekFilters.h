#pragma once
// Conditions that name a song or a story week, looked up in the level controller's song list, and
// the story-week condition that remembers, per week, the songs finished without too many misses.

#include "game/core/records/Song.h"
#include "game/progression/achievements/AchievementFilter.h"
#include "game/progression/achievements/MatchValueFilters.h"

#include <optional>

namespace game {

/// Played one song, named by id or by its place in the song list.
class SongFilter : public BaseAchievementFilter, public IKeyworkFilter, public IAvatarAchievementFilter {
public:
    bool targetSpecificSong = false;
    int songIndex = 0;
    std::string songId;

    bool TargetSpecificSong() const { return targetSpecificSong; }
    /// The song named: by id, or by index (past the end: logged, the last song); none when absent.
    std::optional<Song> TargetSong() const;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    /// "~songName~", "~singer~" and "~week~" of the target song.
    std::string ReplaceKeywords(std::string text) const override;
    std::string Icon() const override;
};

/// Played in one story week, named by number or by week id.
class WeekFilter : public BaseAchievementFilter, public IAvatarAchievementFilter, public IKeyworkFilter {
public:
    int week = 0;
    std::string weekId;
    bool useWeekId = false;

    bool UseWeekId() const { return useWeekId; }
    /// The week number: the first song's with a week id, else the field.
    int Week() const;
    /// The first song of the week; none for a week without songs.
    std::optional<Song> FirstSongOfWeek() const;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    /// "~singer~" and "~week~" of the week's first song.
    std::string ReplaceKeywords(std::string text) const override;
    std::string Icon() const override;

    /// The mode-unlock weeks from the remote configuration, capped by the last week.
    static std::shared_ptr<WeekFilter> ChallengeWeekFilter();
    static std::shared_ptr<WeekFilter> ShootingWeekFilter();
    static std::shared_ptr<WeekFilter> TilesHopWeekFilter();
    static std::shared_ptr<WeekFilter> NoteUpWeekFilter();
    static std::shared_ptr<WeekFilter> TwoRallekWeekFilter();
};

/// Finished every song of a story week, each within the miss condition, and cleared the week.
class StoryModeWeekFilter : public BaseAchievementFilter,
                            public IKeyworkFilter,
                            public IAvatarAchievementFilter {
public:
    std::shared_ptr<::game::WeekFilter> weekFilter = std::make_shared<::game::WeekFilter>();
    std::shared_ptr<MissFilter> missFilter = std::make_shared<MissFilter>();

    const std::shared_ptr<::game::WeekFilter>& WeekFilter() const { return weekFilter; }
    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    std::string ReplaceKeywords(std::string text) const override;
    std::string Icon() const override;

    /// The conditions of the built-in mode unlocks: the mode-unlock week finished in story mode.
    static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockTilesHopModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockTwoRallekFilter();
};

} // namespace game
