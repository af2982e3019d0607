#pragma once
// The player data beside the progress store, split into sections that each own their keys: profile,
// asset cache dates, intro marks, files, achievements, challenges and banners. One holder for the
// run; each section is made on first request and kept. Sections hold no values of their own, so
// every call goes to the preference store (or the data folder) at once.

#include <memory>

namespace game {

class AchievementStore;
class AdsBannerStore;
class AssetCacheTimeData;
class ChallengeStore;
class FileStore;
class GameIntroSeenData;
class PlayerProfileStore;

/// Holder of the player-data sections. Main thread only.
class PlayerDataSections {
public:
    /// The holder of the run.
    static PlayerDataSections& Instance();

    /// The challenge section.
    ChallengeStore& GetChallengeData();
    /// The achievement section.
    AchievementStore& GetIdFlagData();
    /// The banner section.
    AdsBannerStore& GetBannerAdsData();
    /// The profile section.
    PlayerProfileStore& GetProfileData();
    /// The asset cache dates section.
    AssetCacheTimeData& GetAssetCacheSection();
    /// The file section.
    FileStore& GetFileDataSection();
    /// The intro marks section.
    GameIntroSeenData& GetGameIntroData();

    PlayerDataSections(const PlayerDataSections&) = delete;
    PlayerDataSections& operator=(const PlayerDataSections&) = delete;

private:
    PlayerDataSections();
    ~PlayerDataSections();

    std::unique_ptr<ChallengeStore> challengeData_;
    std::unique_ptr<AchievementStore> idFlagData_;
    std::unique_ptr<AdsBannerStore> bannerAdsData_;
    std::unique_ptr<PlayerProfileStore> profileData_;
    std::unique_ptr<AssetCacheTimeData> assetCacheSection_;
    std::unique_ptr<FileStore> fileDataSection_;
    std::unique_ptr<GameIntroSeenData> gameIntroData_;
};

} // namespace game
