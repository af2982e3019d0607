/*
 * Fills each section's slot on demand: every getter passes its own slot to one helper, which
 * creates the section if the slot is empty and returns a reference. No slot is reset here, so that
 * reference stays valid as long as the holder does.
 */
#include "game/core/stores/PlayerDataSections.h"

#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/AdsBannerStore.h"
#include "game/core/stores/AssetCacheTimeData.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/GameIntroSeenData.h"
#include "game/core/stores/PlayerProfileStore.h"

namespace game {
namespace {
template <class Section>
Section& Ensure(std::unique_ptr<Section>& slot) {
    if (!slot) slot = std::make_unique<Section>();
    return *slot;
}
} // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete section types
// to delete them, and the header only forward-declares those types.
PlayerDataSections::PlayerDataSections() = default;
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
