/*
 * Builds conditions out of other conditions: all must accept, one must accept, or a mode chooses.
 * The checks stop as soon as the answer is known, so later members may not be asked, which matters
 * when a member counts events. Breaking mirrors accepting: one broken member breaks a group that
 * needs all, while a group that needs one is broken only when no member can still be met. The
 * texts are gathered from the members in order through JoinLines.
 */
#include "game/progression/achievements/MultipleFilters.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {
// `each` gives the text for an index, or nothing to skip it. A skipped part takes no separator,
// but a blank one does.
template <class Each>
std::string JoinLines(std::size_t n, const std::string& separator, Each each) {
    std::string text;
    // A flag is used and not text.empty(), because a blank first part would leave the text empty
    // and the next separator would be lost.
    bool first = true;
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<std::string> part = each(i);
        if (!part) continue;
        if (!first) text += separator;
        text += *part;
        first = false;
    }
    return text;
}
} // namespace

bool MultipleFilter::CheckAchievementEvent(const IActivityInfo* event) {
    // all_of over an empty list is true, so without this test an empty group would accept every
    // event in the mode that needs all.
    if (targets.empty()) return false;
    // A null member refuses: it fails a group that needs all and is passed over in an OR group.
    auto accepts = [&](const FilterPtr& f) { return f && f->CheckAchievementEvent(event); };
    return conditionMode == ConditionMode::OR ? std::any_of(targets.begin(), targets.end(), accepts)
                                              : std::all_of(targets.begin(), targets.end(), accepts);
}

std::string MultipleFilter::ReplaceKeywords(std::string text) const {
    return filters::ReplaceKeywordsOf(targets, std::move(text));
}

// An empty list accepts every event, unlike in MultipleFilter; a null member makes the whole
// condition refuse.
bool CombinedFilter::CheckAchievementEvent(const IActivityInfo* event) {
    return std::all_of(filters.begin(), filters.end(),
                       [&](const FilterPtr& f) { return f && f->CheckAchievementEvent(event); });
}

std::string CombinedFilter::Description() const {
    return JoinLines(filters.size(), " & ", [&](std::size_t i) -> std::optional<std::string> {
        if (!filters[i]) return std::nullopt;
        return filters[i]->Description();
    });
}

// Members that are not challenge conditions, and null ones, cannot break the group. With "Miss <
// 3" among the members, the third miss breaks it whatever the others say.
bool CombinedFilter::IsBroken(const MatchRecorder& record) const {
    return std::any_of(filters.begin(), filters.end(), [&](const FilterPtr& f) {
        const auto* challenge = dynamic_cast<const IChallengeFilter*>(f.get());
        return challenge && challenge->IsBroken(record);
    });
}

// Only challenge conditions give a line, so this text can have fewer parts than the description.
std::string CombinedFilter::GetProgressText(const MatchRecorder& record) const {
    return JoinLines(filters.size(), "\n", [&](std::size_t i) -> std::optional<std::string> {
        const auto* challenge = dynamic_cast<const IChallengeFilter*>(filters[i].get());
        if (!challenge) return std::nullopt;
        return challenge->GetProgressText(record);
    });
}

std::string CombinedFilter::GetRequirementText(const AchievementCheckContext& context) {
    return JoinLines(filters.size(), "\n", [&](std::size_t i) -> std::optional<std::string> {
        // The cast is to a non-const type because GetRequirementText may run the member's own
        // check.
        auto* challenge = dynamic_cast<IChallengeFilter*>(filters[i].get());
        if (!challenge) return std::nullopt;
        return challenge->GetRequirementText(context);
    });
}

// An empty collection refuses every event, since there is no alternative to meet.
bool OrFilter::CheckAchievementEvent(const IActivityInfo* event) {
    return std::any_of(orCollection.begin(), orCollection.end(),
                       [&](const auto& f) { return f && f->CheckAchievementEvent(event); });
}

std::string OrFilter::Description() const {
    return JoinLines(orCollection.size(), "\n", [&](std::size_t i) -> std::optional<std::string> {
        if (!orCollection[i]) return std::nullopt;
        return orCollection[i]->Description();
    });
}

// With "Miss < 3" or "Cool < 10", 3 misses and 4 COOL leave the second alternative open; 3 and 10
// break the group. A null member counts as broken so that it cannot keep the group open, and an
// empty collection is broken from the start, in line with its check.
bool OrFilter::IsBroken(const MatchRecorder& record) const {
    return std::all_of(orCollection.begin(), orCollection.end(),
                       [&](const auto& f) { return !f || f->IsBroken(record); });
}

std::string OrFilter::GetProgressText(const MatchRecorder& record) const {
    return JoinLines(orCollection.size(), "\n", [&](std::size_t i) -> std::optional<std::string> {
        if (!orCollection[i]) return std::nullopt;
        return orCollection[i]->GetProgressText(record);
    });
}

// Gives a line for every alternative, also for those not met, though one is enough to pass.
std::string OrFilter::GetRequirementText(const AchievementCheckContext& context) {
    return JoinLines(orCollection.size(), "\n", [&](std::size_t i) -> std::optional<std::string> {
        if (!orCollection[i]) return std::nullopt;
        return orCollection[i]->GetRequirementText(context);
    });
}

} // namespace game
