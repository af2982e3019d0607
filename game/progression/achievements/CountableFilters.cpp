/*
 * Counts the events that all targets accept and compares the new count with the wanted one. The
 * base class judges, and the two kinds differ in where they keep the number: a member or the
 * store.
 */
#include "game/progression/achievements/CountableFilters.h"

#include "engine/debug/Log.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/text/TextUtil.h"

#include <climits>

namespace game {

bool BaseCountableFilter::CheckAchievementEvent(const IActivityInfo* event) {
    if (achievementId.empty()) {
        ENGINE_LOG_ERROR("Achievement id is not assigned! ({})", name);
        return false;
    }
    // Without this test the loop below would refuse nothing and every event would count.
    if (targets.empty()) return false;
    for (const FilterPtr& target : targets)
        if (!target || !target->CheckAchievementEvent(event)) return false;
    IncreaseCount();
    // With EQUALS and a count of 3, the third accepted event answers true and the fourth, now at
    // 4, answers false.
    return TextUtil::CompareByOperator(compareModes, CurrentCount(), count);
}

std::string BaseCountableFilter::Description() const {
    std::string text;
    for (const FilterPtr& target : targets) {
        if (!target) continue;
        if (!text.empty()) text += " & ";
        text += target->Description();
    }
    return text;
}

bool BaseCountableFilter::IsAvatarAchievementFilter() const {
    return filters::AnyAvatar(targets);
}

std::string BaseCountableFilter::ReplaceKeywords(std::string text) const {
    return filters::ReplaceKeywordsOf(targets, std::move(text));
}

void VolatineCountableFilter::IncreaseCount() {
    // Stops at the largest int, because going past it is undefined for a signed number.
    if (currentCount < INT_MAX) ++currentCount;
}

void NoneVolatineCountableFilter::IncreaseCount() {
    PlayerDataSections::Instance().GetIdFlagData().IncrementCounter(achievementId);
}

int NoneVolatineCountableFilter::CurrentCount() const {
    return PlayerDataSections::Instance().GetIdFlagData().GetCounter(achievementId);
}

} // namespace game
