#pragma once
// Where analytics events go: a file, memory in tests, or a real service.

#include "engine/services/AnalyticsEvent.h"

namespace engine::services {

/// Receives every event sent through Analytics. Implementations must not throw.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    /// Takes one event.
    virtual void Send(const AnalyticsEvent& event) = 0;
};

} // namespace engine::services
