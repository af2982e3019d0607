/*
 * Fetches banner data either by posting a JSON query to the hosted callback or by getting a file
 * from a backup server. The helper at the bottom builds the query, sets the route on the one
 * shared sender and reduces the answer to usable text or none. The sender runs each request as a
 * coroutine that waits a frame at a time, so nothing blocks while the answer is on its way. Its
 * settings are filled in when the component awakes, which has to happen before the first request
 * is sent.
 */
#include "game/online/backend/GSRestAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/res/BoundedJson.h"
#include "game/core/config/GameConfig.h"
#include "game/online/backend/BackendSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace game {
namespace {
// getenv gives null for an unset variable, and a std::string must not be built from null. Unset
// and empty therefore look the same to the callers.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
} // namespace

// A second component destroys its own game object and returns before it reads any settings, so the
// first one stays registered.
void GSRestAPI::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // Only empty fields are filled, so a value set before this point wins over the environment.
    if (api_key.empty()) api_key = Env("OSTREBAY_BANNER_API_KEY");
    if (credential.empty()) credential = Env("OSTREBAY_BANNER_CREDENTIAL");
    if (credential_secret.empty()) credential_secret = Env("OSTREBAY_BANNER_SECRET");
    if (serviceDomain.empty()) serviceDomain = Env("OSTREBAY_BANNER_DOMAIN");
    if (backupServerUrl.empty()) backupServerUrl = Env("OSTREBAY_BANNER_BACKUP_URL");
}

// The pointer is not stored here: the new component registers itself in Awake.
GSRestAPI* GSRestAPI::EnsureInstance() {
    if (GSRestAPI* api = Instance.Get()) return api;
    return engine::GameObject::Create("GSRestAPI")->AddComponent<GSRestAPI>();
}

std::string GSRestAPI::ServiceUrl() const {
    const bool local = serviceDomain.starts_with("http://");
    if (local && BackendSettings::IsAllowedHost(serviceDomain))
        return serviceDomain + "/callback/" + api_key + "/" + credential + "/" + credential_secret;
    return "https://" + api_key + "." + (stage == Stage::LIVE ? "LIVE" : "PREVIEW") + "." + serviceDomain +
           "/callback/" + api_key + "/" + credential + "/" + credential_secret;
}

void GSRestAPI::GetRequest(std::string json, std::function<void(const std::string&)> successCallback,
                           std::function<void()> failCallback, std::string backupObject) {
    StartCoroutine(
        Send(std::move(json), std::move(successCallback), std::move(failCallback), std::move(backupObject)));
}

// The parameters are taken by value because the coroutine outlives the call that started it. Each
// path that runs to the end calls at most one of the two callbacks, once, and either may be empty.
engine::Routine GSRestAPI::Send(std::string json, std::function<void(const std::string&)> successCallback,
                                std::function<void()> failCallback, std::string backupObject) {
    std::shared_ptr<engine::net::WebRequest> request;
    // The backup route needs both the flag and a file name; with an empty name the request goes to
    // the service even when the flag is set.
    const bool backup = isUseBackupServer && !backupObject.empty();
    if (backup) {
        const std::string url = backupServerUrl + "/" + backupObject;
        if (!BackendSettings::IsAllowedHost(url)) {
            ENGINE_LOG_WARN("Error While Sending: the backup server must be https");
            if (failCallback) failCallback();
            co_return;
        }
        // A GET carries no body over our transport; the backup file answers without one.
        request = engine::net::WebRequest::Get(url);
    } else {
        if (api_key.empty() || credential_secret.empty() || serviceDomain.empty()) {
            ENGINE_LOG_WARN("Error While Sending: the banner service is not configured");
            if (failCallback) failCallback();
            co_return;
        }
        request = engine::net::WebRequest::Post(ServiceUrl(), json, "application/json;charset=utf-8");
        request->SetLogName("the banner service");
    }
    request->SetLimits(engine::net::LimitsFor(engine::net::RequestKind::Backend));
    request->Send();
    while (!request->isDone()) co_await engine::NextFrame{};
    const long status = request->responseCode();
    // This case is tested before the status because a failed connection has no useful HTTP status
    // to log.
    if (request->result() == engine::net::WebRequestResult::ConnectionError) {
        // curl's message may name the service host; the address itself stays out.
        ENGINE_LOG_WARN("Error While Sending: {}", request->timedOut() ? "Timeout" : "Connection error");
        if (failCallback) failCallback();
        co_return;
    }
    // A completed exchange can still carry an error status, so a 404 ends here and its error page
    // never reaches the success callback.
    if (request->result() != engine::net::WebRequestResult::Success || status < 200 || status >= 300) {
        ENGINE_LOG_WARN("Error While Sending: status {}", status);
        if (failCallback) failCallback();
        co_return;
    }
    // An empty body with a 2xx status still counts as success here; RQGetAdsData turns it into
    // none.
    if (successCallback) successCallback(request->text());
}

void GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId,
                            std::function<void(const std::optional<std::string>&)> callback) {
    // With calls off the callback is not run at all, not even with none, so a caller must not wait
    // for it.
    if (GameConfig::IS_CALL_API_REQUEST < 1) return;
    nlohmann::ordered_json body = {{"get_banner_ads", true}, {"gameId", gameId}, {"adsId", adsId}};
    GSRestAPI* api = GSRestAPI::Instance.Get();
    if (!api) {
        // The run makes its sender at start-up; one made only now answers from the next call on.
        GSRestAPI::EnsureInstance();
        if (callback) callback(std::nullopt);
        return;
    }
    // The flag lives on the shared sender, so it is set again from the configuration before each
    // request.
    api->isUseBackupServer = GameConfig::IS_USE_BACKUP_SERVER > 0;
    api->GetRequest(
        body.dump(),
        [gameId, adsId, callback](const std::string& data) {
            ENGINE_LOG_INFO("Banner + {} - {} : {} bytes", gameId, adsId, data.size());
            // Three answers mean no banners: an empty body, one that contains this text anywhere,
            // and exactly "{}". The last is a plain text comparison, so "{ }" goes on to the
            // parser.
            if (data.empty() || data.find("No have function") != std::string::npos || data == "{}") {
                if (callback) callback(std::nullopt);
                return;
            }
            // Parsing only checks that the answer is a JSON object; an array or a broken text
            // gives none. The callback receives the original text, not a re-written copy.
            nlohmann::json parsed = engine::res::ParseBoundedJson(data, "banner data");
            if (parsed.is_discarded() || !parsed.is_object()) {
                if (callback) callback(std::nullopt);
                return;
            }
            if (callback) callback(data);
        },
        [callback] {
            if (callback) callback(std::nullopt);
        },
        "ads_master.json");
}

} // namespace game
