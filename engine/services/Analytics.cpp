#include "engine/services/Analytics.h"

#include "engine/debug/Log.h"

#include <utility>
#include <vector>

namespace engine::services {

namespace {
std::vector<std::shared_ptr<AnalyticsSink>>& Sinks() {
    static std::vector<std::shared_ptr<AnalyticsSink>> sinks;
    return sinks;
}
} // namespace

void Analytics::AddSink(std::shared_ptr<AnalyticsSink> sink) {
    if (!sink) {
        ENGINE_LOG_WARN("analytics: ignoring an empty sink");
        return;
    }
    Sinks().push_back(std::move(sink));
}

void Analytics::ClearSinks() {
    Sinks().clear();
}

void Analytics::Send(const AnalyticsEvent& event) {
    // A copy, so that a sink may add or clear sinks while it handles the event.
    const auto sinks = Sinks();
    for (const auto& sink : sinks) sink->Send(event);
}

} // namespace engine::services
