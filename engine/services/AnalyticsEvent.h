#pragma once
// One analytics event, in the four families a phone analytics service takes: design events (a
// colon-separated name with an optional value), progression, ad and resource events.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

/// The family of an event.
enum class AnalyticsEventKind { Design, Progression, Ad, Resource };
/// The step a progression event reports.
enum class ProgressionStatus { Start, Complete, Fail };
/// Whether a resource event gains (Source) or spends (Sink) a currency.
enum class ResourceFlow { Source, Sink };

/// An event as the sinks receive it. Names and fields are sent exactly as given, never escaped
/// or changed: reports are built on them.
struct AnalyticsEvent {
    /// The family; a plain event is a design event.
    AnalyticsEventKind kind = AnalyticsEventKind::Design;
    /// The design-event name, the progression name, the ad action or the resource item id.
    std::string name;
    /// The design-event value, or the resource amount.
    std::optional<float> value;
    /// The other parts of the event, by name (progression "status" and "score"; ad "adType",
    /// "network", "placementId"; resource "flow", "currency", "itemType").
    std::map<std::string, std::string> fields;

    /// A design event, with or without a value.
    static AnalyticsEvent Design(std::string name, std::optional<float> value = {});
    /// A progression event; the start of a progression usually has no score.
    static AnalyticsEvent Progression(ProgressionStatus status, std::string name,
                                      std::optional<int> score = {});
    /// An ad event: action ("Show"), ad type, ad network and placement id.
    static AnalyticsEvent Ad(std::string action, std::string adType, std::string network,
                             std::string placementId);
    /// A resource event: flow, currency, amount, item type and item id.
    static AnalyticsEvent Resource(ResourceFlow flow, std::string currency, float amount,
                                   std::string itemType, std::string itemId);

    /// Field-by-field equality (tests compare sent events).
    bool operator==(const AnalyticsEvent&) const = default;
};

/// "design", "progression", "ad" or "resource".
std::string_view ToString(AnalyticsEventKind kind);
/// "Start", "Complete" or "Fail".
std::string_view ToString(ProgressionStatus status);
/// "Source" or "Sink".
std::string_view ToString(ResourceFlow flow);

} // namespace engine::services
