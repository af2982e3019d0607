#pragma once
// Keeps sent events in memory so that tests can assert what would have been reported.

#include "engine/services/AnalyticsSink.h"

#include <vector>

namespace engine::services {

/// An analytics sink that records events in order.
class MemoryAnalyticsSink : public AnalyticsSink {
public:
    /// Appends the event.
    void Send(const AnalyticsEvent& event) override;
    /// Every event received, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    /// Forgets the events received so far.
    void Clear();

private:
    std::vector<AnalyticsEvent> events_;
};

} // namespace engine::services
