#pragma once
// In which country the player's connection is, as a two-letter code, from an IP-geolocation web
// service whose "/json" endpoint answers {"status": "success", "countryCode": "CN", ...}. The
// service's base address is a setting (SetServiceUrl, else the environment variable
// OSTREBAY_GEOLOCATION_URL). The lookup runs only while backend calls are allowed
// (IS_CALL_API_REQUEST > 0).

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace game {

/// Country lookup by IP address.
class GeoCountry : public engine::Component {
public:
    /// Environment variable read for the service address when none was set in code.
    static constexpr const char* SERVICE_ENVIRONMENT_VARIABLE = "OSTREBAY_GEOLOCATION_URL";

    /// Receives (success, country code).
    using Callback = std::function<void(bool success, const std::string& countryCode)>;

    /// A routine for the caller to start. With backend calls off it ends at once without calling
    /// back. Otherwise it asks the service and calls back once: (true, code) when the answer's
    /// "status" is "success"; (false, "") on a network or server error or an answer that is not a
    /// JSON object. A missing or non-text "countryCode" gives "".
    static engine::Routine GetCurrentGeoCountry(Callback callback);

    /// Sets the service's base address (the "/json" endpoint is appended); empty for none.
    static void SetServiceUrl(std::string url);
    /// The service's base address in use.
    static std::string ServiceUrl();
};

} // namespace game
