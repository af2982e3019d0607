#pragma once
// The base of the backend and download clients: it owns the HttpClient and runs request routines
// on its owner component. SendRequest binds a request to a success callback that receives the
// parsed answer and a failure callback; exactly one of them runs for every request sent.
//
// A failure (no connection, time-out, error status, an answer that is not the expected JSON)
// logs the call's path and the status and length only: answers and tokens stay out of the log.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/online/backend/HttpClient.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

/// Shared plumbing of the online clients.
class BackendClientBase {
public:
    /// Routines run on `owner` (they end with it).
    explicit BackendClientBase(engine::Component* owner);
    virtual ~BackendClientBase() = default;

    /// Sends the request unless backend calls are off ("ISCLLAPI" below 1, or no host), in which
    /// case nothing is sent and no callback runs. `what` names the call in the log.
    template <class T>
    void SendRequest(engine::Routine request, std::string what, std::function<void(const T&)> onSuccess,
                     std::function<void()> onFailed) {
        auto deliver = [onSuccess = std::move(onSuccess)](const nlohmann::json& j) {
            std::optional<T> parsed = T::FromJson(j);
            if (!parsed) return false;
            if (onSuccess) onSuccess(*parsed);
            return true;
        };
        Start(std::move(request), std::move(what), std::move(deliver), std::move(onFailed));
    }

    /// SendRequest under the name other callers use.
    template <class T>
    void Send(engine::Routine request, std::string what, std::function<void(const T&)> onSuccess,
              std::function<void()> onFailed) {
        SendRequest<T>(std::move(request), std::move(what), std::move(onSuccess), std::move(onFailed));
    }

    /// True when backend calls may leave the device.
    static bool CallsEnabled();
    /// The client's web client.
    const HttpClient& http() const { return http_; }

protected:
    engine::Component* owner() const { return owner_.Get(); }

private:
    void Start(engine::Routine request, std::string what, std::function<bool(const nlohmann::json&)> deliver,
               std::function<void()> onFailed);
    static engine::Routine Run(engine::Routine request, std::string what,
                               std::function<bool(const nlohmann::json&)> deliver,
                               std::function<void()> onFailed);
    engine::Ref<engine::Component> owner_;
    HttpClient http_;
};

} // namespace game
