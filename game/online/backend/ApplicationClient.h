#pragma once
// The holder of the backend and download clients for the whole run; each client is made on first
// use, with this component as the owner of its routines.
#include "game/core/objects/Singleton.h"
#include "game/online/backend/AdsBannerClient.h"
#include "game/online/backend/AssetClient.h"
#include "game/online/backend/FileDownloaderClient.h"
#include "game/online/backend/LeaderboardClient.h"
#include "game/online/backend/SupporterClient.h"

#include <memory>

namespace game {

/// The online clients.
class ApplicationClient : public SingletonComponent<ApplicationClient> {
public:
    LeaderboardClient& GetLeaderboardClient();
    SupporterClient& GetSupporterClient();
    AdsBannerClient& GetAdsBannerClient();
    AssetClient& GetAssetClient();
    FileDownloaderClient& GetFileDownloaderClient();

private:
    std::unique_ptr<LeaderboardClient> leaderboard_;
    std::unique_ptr<SupporterClient> supporter_;
    std::unique_ptr<AdsBannerClient> adsBanner_;
    std::unique_ptr<AssetClient> asset_;
    std::unique_ptr<FileDownloaderClient> fileDownloader_;
};

} // namespace game
