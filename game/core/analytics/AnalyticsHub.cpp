/*
 * The function-local static is initialized once, even under concurrent first calls.
 */
#include "game/core/analytics/AnalyticsHub.h"

namespace game {

AnalyticsHub& AnalyticsHub::Instance() {
    static AnalyticsHub hub;
    return hub;
}

} // namespace game
