#pragma once
// The force-update notice of the mode-select screen: it asks the banner-data service for its own
// slot ("FrcUpdt") and, when the answer names a banner of this game for it, covers the screen with
// "Please download new version!!!"; a touch anywhere on it opens the banner's address (the store).
// The service says when a version is too old to play on by listing such a banner.
#include "engine/core/Component.h"
#include "game/online/ads/BannerData.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// The force-update notice.
class FrcUpdt : public engine::Component {
public:
    ENGINE_COMPONENT(FrcUpdt)

    /// The banners of the last answer.
    static inline std::vector<BannerData> listBanner;
    /// The slot asked for: this game's key and the notice's banner slot.
    std::string gameId;
    std::string adsId = "FrcUpdt";
    /// Fetch the backup server's file instead of calling the service.
    bool useBackupServer = false;
    /// The notice is up.
    bool isShown = false;

    /// A new, empty request object.
    static std::string GetRequestBaseData() { return "{}"; }
    /// Sends the JSON text as the banner-data service's sender does (the backup file when
    /// useBackupServer is set); nothing while backend calls are off.
    void GetRequest(std::string json, std::function<void(const std::string&)> successCallback,
                    std::function<void()> failCallback, std::string backupObject);
    /// Puts up the notice for the banner.
    void SetData(const BannerData& data);

    void Update() override;

private:
    void Ask();
    void OnAnswer(const std::string& body);
    bool asked_ = false;
};

} // namespace game
