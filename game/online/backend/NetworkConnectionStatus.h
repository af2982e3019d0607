#pragma once
// Whether the network is reachable: one fetch of a configured address (any failure, an error
// status included, counts as unreachable), asked for once or repeated at an interval.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace game {

/// The reachability check of a scene.
class NetworkConnectionStatus : public engine::Component {
public:
    /// The component, set when it starts.
    static inline engine::Ref<NetworkConnectionStatus> ins;
    /// Result of the periodic ping.
    bool isConnected = true;
    /// The address fetched by every check.
    std::string checkNetworkURL;
    /// Seconds between periodic pings.
    float checkNetworkTime = 5;
    /// Failed pings in a row that count as disconnected.
    int checkNetworkCount = 3;
    /// Start pinging whenever the component is enabled.
    bool activeOnEnable = false;
    float currentTime = 0;
    int numberError = 0;
    bool isChecking = false;

    /// One check; `callback` gets true when the address could be fetched.
    void checkNetwork(std::function<void(bool)> callback);
    /// Asks the scene's check, when it has one, before an action that needs the network: runs
    /// `reachable` when the check finds the network or the scene has no check, else `unreachable`.
    static void CheckThen(std::function<void()> reachable, std::function<void()> unreachable);
    /// The check address of this deployment (OSTREBAY_NETWORK_CHECK_URL; https, or http on
    /// loopback), or empty: a screen then sets up no check.
    static std::string DeploymentCheckUrl();
    /// Switches periodic pinging on or off.
    void SetActive(bool on) { isChecking = on; }

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Fetch(std::function<void(bool)> done);
    void OnPing(bool ok);
};

} // namespace game
