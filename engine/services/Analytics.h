#pragma once
// The analytics service: the one place game code sends events to. It fans each event out to the
// sinks that start-up (or a test) installed; with no sink, events go nowhere.
// Main thread only.

#include "engine/services/AnalyticsEvent.h"
#include "engine/services/AnalyticsSink.h"

#include <memory>

namespace engine::services {

/// Process-wide analytics hub.
class Analytics {
public:
    /// Adds a sink; every later event reaches it. An empty pointer is ignored.
    static void AddSink(std::shared_ptr<AnalyticsSink> sink);
    /// Removes every sink.
    static void ClearSinks();
    /// Hands the event to every sink, in the order they were added.
    static void Send(const AnalyticsEvent& event);
};

} // namespace engine::services
