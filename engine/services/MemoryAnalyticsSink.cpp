/*
 * Stores a copy of each event in arrival order until cleared.
 */
#include "engine/services/MemoryAnalyticsSink.h"

namespace engine::services {

void MemoryAnalyticsSink::Send(const AnalyticsEvent& event) {
    events_.push_back(event);
}

void MemoryAnalyticsSink::Clear() {
    events_.clear();
}

} // namespace engine::services
