/*
 * Runs a request routine on the owner component and turns its final report into one callback.
 * SendRequest wraps the typed parser and the success callback into `deliver`, Start decides
 * whether the request may go out, and Run steps it once a frame until a response or an error
 * appears.
 */
#include "game/online/backend/BackendClientBase.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "game/core/config/GameConfig.h"
#include "game/online/backend/BackendSettings.h"
#include "game/online/backend/RequestReports.h"

namespace game {

BackendClientBase::BackendClientBase(engine::Component* owner) : owner_(owner) {}

bool BackendClientBase::CallsEnabled() {
    return GameConfig::IS_CALL_API_REQUEST >= 1 && !BackendSettings::Current().functionsHost.empty();
}

void BackendClientBase::Start(engine::Routine request, std::string what,
                              std::function<bool(const nlohmann::json&)> deliver,
                              std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    engine::Component* host = owner();
    if (!host) {
        ENGINE_LOG_WARN("backend: {} not sent, the client has no owner", what);
        return;
    }
    host->StartCoroutine(Run(std::move(request), std::move(what), std::move(deliver), std::move(onFailed)));
}

engine::Routine BackendClientBase::Run(engine::Routine request, std::string what,
                                       std::function<bool(const nlohmann::json&)> deliver,
                                       std::function<void()> onFailed) {
    // Capturing by reference is fine because onFailed is a parameter and lives in this routine's
    // frame as long as the lambda does.
    auto fail = [&onFailed] {
        if (onFailed) onFailed();
    };
    while (request.Step()) {
        if (const auto* response = std::any_cast<RawResponse>(&request.Current())) {
            nlohmann::json j = engine::res::ParseBoundedJson(response->text, what);
            // The order matters: `deliver` comes last because it also runs the success callback.
            // It gives false only when the parser rejected the object, before that callback, so
            // success and failure cannot both run.
            if (j.is_discarded() || !j.is_object() || !deliver(j)) {
                ENGINE_LOG_WARN("backend: {} answered status {} with {} bytes that are not the expected JSON",
                                what, response->status, response->text.size());
                fail();
            }
            co_return;
        }
        if (const auto* error = std::any_cast<RequestError>(&request.Current())) {
            ENGINE_LOG_ERROR("backend: {} failed: {} (status {})", what, error->message, error->status);
            fail();
            co_return;
        }
        // Other reports, such as progress, are dropped here.
        co_await engine::NextFrame{};
    }
    // A request routine always ends in a report; one that does not is a failure, never silence.
    ENGINE_LOG_ERROR("backend: {} ended without an answer", what);
    fail();
}

} // namespace game
