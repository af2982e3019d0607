/*
 * Builds the four families of event in one common shape, so that a sink can read any of them
 * through the same name, value and string fields. The factories turn enums into text with the
 * ToString overloads here, which makes those spellings part of what is reported.
 */
#include "engine/services/AnalyticsEvent.h"

#include <utility>

namespace engine::services {

AnalyticsEvent AnalyticsEvent::Design(std::string name, std::optional<float> value) {
    return {AnalyticsEventKind::Design, std::move(name), value, {}};
}

AnalyticsEvent AnalyticsEvent::Progression(ProgressionStatus status, std::string name,
                                           std::optional<int> score) {
    AnalyticsEvent event{AnalyticsEventKind::Progression, std::move(name), std::nullopt, {}};
    event.fields["status"] = std::string(ToString(status));
    // A missing score leaves the key out altogether, while a score of 0 is sent as "0".
    if (score) event.fields["score"] = std::to_string(*score);
    return event;
}

AnalyticsEvent AnalyticsEvent::Ad(std::string action, std::string adType, std::string network,
                                  std::string placementId) {
    return {AnalyticsEventKind::Ad,
            std::move(action),
            std::nullopt,
            {{"adType", std::move(adType)},
             {"network", std::move(network)},
             {"placementId", std::move(placementId)}}};
}

AnalyticsEvent AnalyticsEvent::Resource(ResourceFlow flow, std::string currency, float amount,
                                        std::string itemType, std::string itemId) {
    // The item id becomes the event's name and the amount its value: spending 50 coins gives value
    // 50 with flow "Sink" and currency "coins".
    return {AnalyticsEventKind::Resource,
            std::move(itemId),
            amount,
            {{"flow", std::string(ToString(flow))},
             {"currency", std::move(currency)},
             {"itemType", std::move(itemType)}}};
}

std::string_view ToString(AnalyticsEventKind kind) {
    switch (kind) {
    case AnalyticsEventKind::Design:
        return "design";
    case AnalyticsEventKind::Progression:
        return "progression";
    case AnalyticsEventKind::Ad:
        return "ad";
    case AnalyticsEventKind::Resource:
        return "resource";
    }
    // Reached only by a value outside the enum; it reads as the default kind.
    return "design";
}

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    return "Start";
}

std::string_view ToString(ResourceFlow flow) {
    // Anything other than Sink reads as "Source".
    return flow == ResourceFlow::Sink ? "Sink" : "Source";
}

} // namespace engine::services
