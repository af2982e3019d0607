#pragma once
// Sends a request to the hosted banner-data service through its REST callback, or to a backup
// file server when asked to. The service's address carries the credential's secret, so neither
// the address nor the secret ever reaches a log line or an error text.
//
// Settings (environment): OSTREBAY_BANNER_API_KEY, OSTREBAY_BANNER_CREDENTIAL,
// OSTREBAY_BANNER_SECRET, OSTREBAY_BANNER_DOMAIN and OSTREBAY_BANNER_BACKUP_URL. A domain given as
// a loopback address ("http://127.0.0.1:8088") is the local content server standing in for the
// service: the callback path goes straight under it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// The banner-data service's sender; lives for the whole run.
class GSRestAPI : public engine::Component {
public:
    enum class Stage { LIVE = 0, PREVIEW = 1 };
    static inline engine::Ref<GSRestAPI> Instance;

    Stage stage = Stage::LIVE;
    std::string api_key;
    std::string credential;
    std::string credential_secret;
    std::string backupServerUrl;
    std::string serviceDomain;
    bool isUseBackupServer = false;

    /// Sends the JSON text; success gets the body of any answer that arrived, failure nothing.
    void GetRequest(std::string json, std::function<void(const std::string&)> successCallback,
                    std::function<void()> failCallback, std::string backupObject);
    /// The service address (https; holds the secret: never log it).
    std::string ServiceUrl() const;
    /// Makes the run's sender with the deployment's settings unless one exists (at start-up, so
    /// that the first banner request is already answered).
    static GSRestAPI* EnsureInstance();

    void Awake() override;

private:
    engine::Routine Send(std::string json, std::function<void(const std::string&)> successCallback,
                         std::function<void()> failCallback, std::string backupObject);
};

/// Builds the banner-data request and reads its answer.
class GSHelper {
public:
    GSHelper() = delete;
    /// A new, empty request object.
    static std::string GetRequestBaseData() { return "{}"; }
    /// The banner list of one slot as JSON, or none; nothing at all while backend calls are off.
    static void RQGetAdsData(const std::string& gameId, const std::string& adsId,
                             std::function<void(const std::optional<std::string>&)> callback);
};

} // namespace game
