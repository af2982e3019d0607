/*
 * Gives access to one process-wide set of player data sections. Each getter passes its own slot to
 * Ensure, which makes the section on the first request and returns the same object afterwards, so
 * a section is not built here until it is asked for.
 */
#include "game/core/PlayerDataSections.h"

#include "game/core/AchievementStore.h"
#include "game/core/AdsBannerStore.h"
#include "game/core/AssetCacheTimeData.h"
#include "game/core/ChallengeStore.h"
#include "game/core/FileStore.h"
#include "game/core/GameIntroSeenData.h"
#include "game/core/PlayerProfileStore.h"

namespace game {
namespace {
template <class Section>
Section& Ensure(std::unique_ptr<Section>& slot) {
    // The check and the creation are not synchronized, so first calls must not race between
    // threads.
    if (!slot) slot = std::make_unique<Section>();
    return *slot;
}
} // namespace

PlayerDataSections::PlayerDataSections() = default;
// Defaulted here because unique_ptr needs the complete section types, included above, to destroy
// them.
PlayerDataSections::~PlayerDataSections() = default;

PlayerDataSections& PlayerDataSections::Instance() {
    static PlayerDataSections instance;
    return instance;
}

ChallengeStore& PlayerDataSections::GetChallengeData() {
    return Ensure(challengeData_);
}
AchievementStore& PlayerDataSections::GetIdFlagData() {
    return Ensure(idFlagData_);
}
AdsBannerStore& PlayerDataSections::GetBannerAdsData() {
    return Ensure(bannerAdsData_);
}
PlayerProfileStore& PlayerDataSections::GetProfileData() {
    return Ensure(profileData_);
}
AssetCacheTimeData& PlayerDataSections::GetAssetCacheSection() {
    return Ensure(assetCacheSection_);
}
FileStore& PlayerDataSections::GetFileDataSection() {
    return Ensure(fileDataSection_);
}
GameIntroSeenData& PlayerDataSections::GetGameIntroData() {
    return Ensure(gameIntroData_);
}

} // namespace game
