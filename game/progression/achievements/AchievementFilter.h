#pragma once
// The base of every achievement and challenge condition, and the side interfaces a condition may
// offer: challenge texts and breaking, keyword replacement in titles, and a song or week picture.
// A condition answers one question about one event (a finished game, an action, a running play);
// an event of a kind it does not judge is answered false, never an error.

#include "game/core/activity/IActivityInfo.h"
#include "game/core/records/MatchRecorder.h"
#include "game/progression/achievements/AchievementProgress.h"

#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AchievementCheckContext;

/// One condition of an achievement or challenge.
class BaseAchievementFilter {
public:
    virtual ~BaseAchievementFilter() = default;

    /// The achievement the condition belongs to; the owning achievement writes it before each check.
    std::string achievementId;
    /// The asset's name, for the log.
    std::string name;

    /// Progress of the condition's count (Empty for conditions that do not count).
    virtual AchievementProgress Progress() const = 0;
    /// True when the event meets the condition. Null or an event of another kind gives false.
    virtual bool CheckAchievementEvent(const IActivityInfo* event) = 0;
    /// The condition in words, for players.
    virtual std::string Description() const = 0;
    /// True when the condition can show a song or week picture.
    virtual bool IsAvatarAchievementFilter() const;
};

using FilterPtr = std::shared_ptr<BaseAchievementFilter>;

/// A condition that a running challenge play can break, with its requirement and progress lines.
class IChallengeFilter {
public:
    virtual ~IChallengeFilter() = default;
    /// True once the running record can no longer meet the condition.
    virtual bool IsBroken(const MatchRecorder& record) const = 0;
    /// The progress line of a record, coloured by whether it meets the condition.
    virtual std::string GetProgressText(const MatchRecorder& record) const = 0;
    /// The requirement line, coloured by whether the game meets it.
    virtual std::string GetRequirementText(const AchievementCheckContext& context) = 0;
};

/// A condition that fills "~placeholders~" in achievement titles and texts.
class IKeyworkFilter {
public:
    virtual ~IKeyworkFilter() = default;
    /// The text with the condition's placeholders replaced.
    virtual std::string ReplaceKeywords(std::string text) const = 0;
};

/// A condition that names a song or week and so has its picture.
class IAvatarAchievementFilter {
public:
    virtual ~IAvatarAchievementFilter() = default;
    /// Packaged-resource path of the picture; empty for none.
    virtual std::string Icon() const = 0;
};

namespace filters {
/// The record of a finished game carried by the event; null for any other event.
const MatchRecorder* FinishedRecord(const IActivityInfo* event);
/// The English text in the player's language.
std::string Translate(std::string_view english);
/// Logs a pattern that could not be filled in.
void LogBadPattern(const std::string& pattern);
/// A translated pattern ("{0}% of top players") filled in; translations are data, so a pattern
/// that does not parse is logged and shown as it stands.
template <class... Args>
std::string Format(const std::string& pattern, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
        LogBadPattern(pattern);
        return pattern;
    }
}

/// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// "<color=" + colour + ">" + text + "</color>".
std::string Colored(std::string_view colour, std::string_view text);
/// Text passed through the keyword conditions of the list, in order.
std::string ReplaceKeywordsOf(const std::vector<FilterPtr>& list, std::string text);
/// The picture of the first condition of the list that can show one; empty for none.
std::string IconOf(const std::vector<FilterPtr>& list);
/// True when a condition of the list can show a picture.
bool AnyAvatar(const std::vector<FilterPtr>& list);
} // namespace filters

} // namespace game
