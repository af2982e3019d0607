/*
 * Helpers shared by the conditions: finding the game record in an event, building player texts,
 * and choosing a picture from a list of conditions. Optional abilities are discovered by
 * dynamic_cast to the side interfaces, so a condition takes part simply by implementing one. Null
 * entries in a list are skipped.
 */
#include "game/progression/achievements/AchievementFilter.h"

#include "engine/debug/Log.h"
#include "game/core/activity/AchievementCheckContext.h"
#include "game/core/text/TextTranslator.h"
#include "game/progression/achievements/CountableFilters.h"

#include <algorithm>

namespace game {

// This is only the default answer; IconOf allows for conditions that say yes without implementing
// the interface.
bool BaseAchievementFilter::IsAvatarAchievementFilter() const {
    return dynamic_cast<const IAvatarAchievementFilter*>(this) != nullptr;
}

namespace filters {

const MatchRecorder* FinishedRecord(const IActivityInfo* event) {
    const auto* context = dynamic_cast<const AchievementCheckContext*>(event);
    return context ? context->Record.get() : nullptr;
}

std::string Translate(std::string_view english) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english);
}

void LogBadPattern(const std::string& pattern) {
    ENGINE_LOG_ERROR("achievement text: cannot fill in '{}'", pattern);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search string matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Colored(std::string_view colour, std::string_view text) {
    return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
}

// Each condition receives the previous one's output, so a placeholder filled by an earlier
// condition is gone for later ones.
std::string ReplaceKeywordsOf(const std::vector<FilterPtr>& list, std::string text) {
    for (const FilterPtr& filter : list)
        if (const auto* keywords = dynamic_cast<const IKeyworkFilter*>(filter.get()))
            text = keywords->ReplaceKeywords(std::move(text));
    return text;
}

// Only the first condition that claims a picture is asked. If its path is empty, the result is
// empty even when a later condition has one.
std::string IconOf(const std::vector<FilterPtr>& list) {
    auto it = std::find_if(list.begin(), list.end(),
                           [](const FilterPtr& f) { return f && f->IsAvatarAchievementFilter(); });
    if (it == list.end()) return {};
    if (const auto* avatar = dynamic_cast<const IAvatarAchievementFilter*>(it->get())) return avatar->Icon();
    // A counting condition carries the picture of the condition it counts.
    if (const auto* counting = dynamic_cast<const BaseCountableFilter*>(it->get())) return counting->Icon();
    return {};
}

bool AnyAvatar(const std::vector<FilterPtr>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const FilterPtr& f) { return f && f->IsAvatarAchievementFilter(); });
}

} // namespace filters
} // namespace game
