/*
 * Looks up the connection's country with one web request and reports it through a callback. The
 * routine resolves the service address, sends the request, suspends until it is done, and passes
 * the body to ReadAnswer. A failed request or unusable body leaves the default Answer, so the
 * callback gets false and an empty code.
 */
#include "game/core/services/GeoCountry.h"

#include "engine/debug/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/res/BoundedJson.h"
#include "game/core/config/GameConfig.h"

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace game {

namespace {

// Being optional, it tells "never set" from "set to empty": an empty address set in code still
// overrides the environment variable.
std::optional<std::string>& ServiceUrlSetting() {
    static std::optional<std::string> url;
    return url;
}

struct Answer {
    bool success = false;
    std::string countryCode;
};

// Status and code are read independently, so {"status": "fail", "countryCode": "CN"} gives false
// together with "CN", and a success without a code gives true with "".
Answer ReadAnswer(const std::string& body) {
    const nlohmann::json json = engine::res::ParseBoundedJson(body, "country lookup");
    if (json.is_discarded() || !json.is_object()) {
        ENGINE_LOG_WARN("country lookup: the answer is not a JSON object");
        return {};
    }
    Answer answer;
    auto status = json.find("status");
    answer.success = status != json.end() && status->is_string() && status->get<std::string>() == "success";
    auto code = json.find("countryCode");
    if (code != json.end() && code->is_string()) answer.countryCode = code->get<std::string>();
    return answer;
}

} // namespace

void GeoCountry::SetServiceUrl(std::string url) {
    ServiceUrlSetting() = std::move(url);
}

std::string GeoCountry::ServiceUrl() {
    if (ServiceUrlSetting()) return *ServiceUrlSetting();
    const char* value = std::getenv(SERVICE_ENVIRONMENT_VARIABLE);
    return value ? std::string(value) : std::string();
}

// The callback is taken by value so that it lives in the coroutine frame across the wait; a
// reference could dangle by then.
engine::Routine GeoCountry::GetCurrentGeoCountry(Callback callback) {
    if (GameConfig::IS_CALL_API_REQUEST <= 0) co_return;
    std::string base = ServiceUrl();
    if (base.empty()) {
        ENGINE_LOG_WARN("country lookup: no service address ({})", SERVICE_ENVIRONMENT_VARIABLE);
        if (callback) callback(false, "");
        co_return;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();

    // Trailing slashes are gone by now, so a base ending in "/" does not produce "//json".
    auto request = engine::net::WebRequest::Get(base + "/json");
    request->SetLimits(engine::net::LimitsFor(engine::net::RequestKind::Backend));
    request->Send();
    // A named awaiter: GCC 12 destroys a lambda temporary inside a co_await expression twice.
    engine::Until requestDone{[request] { return request->isDone(); }};
    co_await requestDone;

    Answer answer;
    if (request->result() != engine::net::WebRequestResult::Success) {
        ENGINE_LOG_WARN("country lookup: {}", request->error());
    } else {
        answer = ReadAnswer(request->text());
    }
    request.reset(); // released before the caller runs
    if (callback) callback(answer.success, answer.countryCode);
}

} // namespace game
