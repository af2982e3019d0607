/*
 * Decides whether the network is reachable by fetching one address and looking only at whether a
 * response came back. A single check reports straight to its caller, while the periodic one counts
 * failures in a row and updates the connection flag. Both go through the same fetch routine.
 */
#include "game/online/backend/NetworkConnectionStatus.h"

#include "engine/debug/Log.h"
#include "engine/net/UrlOrigin.h"
#include "engine/time/Time.h"
#include "game/online/backend/HttpClient.h"
#include "game/online/backend/RequestReports.h"

#include <cstdlib>

namespace game {

// An unset variable and a refused address both come back empty, but only the refused one is
// logged.
std::string NetworkConnectionStatus::DeploymentCheckUrl() {
    const char* value = std::getenv("OSTREBAY_NETWORK_CHECK_URL");
    const std::string url = value ? value : "";
    if (url.empty() || engine::net::IsSecureOrLoopback(url)) return url;
    ENGINE_LOG_WARN("network check: address refused (https, or http on loopback only); no check");
    return {};
}

void NetworkConnectionStatus::Start() {
    ins = this;
}

void NetworkConnectionStatus::OnEnable() {
    if (activeOnEnable) isChecking = true;
}

// Steps the request by hand, one step per frame, until a final report appears. A routine that ends
// without any report counts as a failure.
engine::Routine NetworkConnectionStatus::Fetch(std::function<void(bool)> done) {
    HttpClient client;
    engine::Routine get = client.Get(checkNetworkURL);
    bool ok = false;
    while (get.Step()) {
        if (std::any_cast<RawResponse>(&get.Current())) ok = true;
        if (std::any_cast<RawResponse>(&get.Current()) || std::any_cast<RequestError>(&get.Current())) break;
        co_await engine::NextFrame{};
    }
    if (done) done(ok);
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
    StartCoroutine(Fetch(std::move(callback)));
}

// With no active check the action goes ahead at once, inside this call; otherwise one of the two
// runs when the fetch ends.
void NetworkConnectionStatus::CheckThen(std::function<void()> reachable, std::function<void()> unreachable) {
    NetworkConnectionStatus* check = ins.Get();
    if (!check || !check->isActiveAndEnabled()) {
        if (reachable) reachable();
        return;
    }
    check->checkNetwork([reachable = std::move(reachable), unreachable = std::move(unreachable)](bool ok) {
        const auto& then = ok ? reachable : unreachable;
        if (then) then();
    });
}

// With a limit of 3, the first two failures leave the flag true and the third clears it and stops
// the pinging. A success in between sets the count back to 0.
void NetworkConnectionStatus::OnPing(bool ok) {
    numberError = ok ? 0 : numberError + 1;
    if (numberError < checkNetworkCount) {
        isConnected = true;
        return;
    }
    isConnected = false;
    ENGINE_LOG_INFO("CHECKED NETWORK ERROR :: PING URL {}", checkNetworkURL);
    isChecking = false;
}

void NetworkConnectionStatus::Update() {
    if (!isChecking) return;
    currentTime += static_cast<float>(engine::Time::deltaTime());
    if (currentTime <= checkNetworkTime) return;
    currentTime = 0;
    // The callback looks the component up again when the answer arrives and does nothing if it is
    // gone.
    engine::Ref<NetworkConnectionStatus> self(this);
    StartCoroutine(Fetch([self](bool ok) {
        if (auto* s = self.Get()) s->OnPing(ok);
    }));
}

} // namespace game
