#pragma once
// Stands in for the phone's analytics service: every event becomes one JSON object on its own
// line of a file in the data folder, so a run's reports can be read back or counted.

#include "engine/services/AnalyticsSink.h"

#include <string>
#include <string_view>

namespace engine::services {

/// Appends each event as one JSON line to a file in the data folder.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    /// Writes to `fileName`, relative to the data folder (resolved at each event, so a data
    /// folder set later is followed).
    explicit JsonLinesAnalyticsSink(std::string fileName = "analytics.jsonl");
    /// Appends the event's line; a failure is logged and the event dropped.
    void Send(const AnalyticsEvent& event) override;
    /// The line written for an event, without its newline: {"kind", "name", "value"?, "fields"?}.
    /// Text that is not valid UTF-8 is written with replacement characters.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::string fileName_;
};

} // namespace engine::services
