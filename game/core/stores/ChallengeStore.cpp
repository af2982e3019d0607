/*
 * Keeps challenge results as integer marks in which 1 means set. Passing by play and passing by ad
 * have separate keys for the same pair of ids, so setting or clearing one leaves the other as it
 * was. The unlock-all mark is a third entry that IsPassed and IsPassedByAds do not look at; a
 * caller that honours it must ask for it separately.
 */
#include "game/core/stores/ChallengeStore.h"

#include <cstdint>
#include <string>

namespace game {
namespace {
// The order of the ids matters: c1 and a2 give "ChallengeStorage_GetOver_c1_a2", and swapping them
// names another entry.
std::string PassedKey(std::string_view challengeId, std::string_view achievementId) {
    return "ChallengeStorage_GetOver_" + std::string(challengeId) + "_" + std::string(achievementId);
}
std::string PassedByAdsKey(std::string_view challengeId, std::string_view achievementId) {
    return "ChallengeStorage_GetOverByAds_" + std::string(challengeId) + "_" + std::string(achievementId);
}
constexpr std::string_view kUnlockAllKey = "UnlockAllChallengeKey";
} // namespace

bool ChallengeStore::IsPassed(std::string_view challengeId, std::string_view achievementId) const {
    return GetValue<std::int32_t>(PassedKey(challengeId, achievementId), 0) == 1;
}

void ChallengeStore::SetPassed(std::string_view challengeId, std::string_view achievementId) {
    SetValue(PassedKey(challengeId, achievementId), std::int32_t{1});
}

bool ChallengeStore::IsPassedByAds(std::string_view challengeId, std::string_view achievementId) const {
    return GetValue<std::int32_t>(PassedByAdsKey(challengeId, achievementId), 0) == 1;
}

void ChallengeStore::SetPassedByAds(std::string_view challengeId, std::string_view achievementId) {
    SetValue(PassedByAdsKey(challengeId, achievementId), std::int32_t{1});
}

void ChallengeStore::ClearPassedByAds(std::string_view challengeId, std::string_view achievementId) {
    // Writes 0 instead of deleting the key; it reads the same as a mark that was never set.
    SetValue(PassedByAdsKey(challengeId, achievementId), std::int32_t{0});
}

bool ChallengeStore::IsAllChallengesUnlocked() const {
    return GetValue<std::int32_t>(kUnlockAllKey, 0) == 1;
}

void ChallengeStore::UnlockAllChallenges() {
    SetValue(kUnlockAllKey, std::int32_t{1});
}

} // namespace game
