/*
 * Hands out the online clients, each built by the first call of its getter and kept from then on.
 */
#include "game/online/backend/ApplicationClient.h"

namespace game {
namespace {
template <class T>
T& Slot(std::unique_ptr<T>& slot, engine::Component* owner) {
    // A filled slot is never replaced here, so a returned reference stays good as long as this
    // component lives.
    if (!slot) slot = std::make_unique<T>(owner);
    return *slot;
}
} // namespace

LeaderboardClient& ApplicationClient::GetLeaderboardClient() {
    return Slot(leaderboard_, this);
}
SupporterClient& ApplicationClient::GetSupporterClient() {
    return Slot(supporter_, this);
}
AdsBannerClient& ApplicationClient::GetAdsBannerClient() {
    return Slot(adsBanner_, this);
}
AssetClient& ApplicationClient::GetAssetClient() {
    return Slot(asset_, this);
}
FileDownloaderClient& ApplicationClient::GetFileDownloaderClient() {
    return Slot(fileDownloader_, this);
}

} // namespace game
