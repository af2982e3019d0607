#include "engine/services/Haptics.h"

#include "engine/debug/Log.h"

namespace engine::services {

namespace {
bool gEnabled = true;
} // namespace

void Haptics::SetEnabled(bool enabled) {
    gEnabled = enabled;
    ENGINE_LOG_DEBUG("haptics: {}", enabled ? "on" : "off");
}

bool Haptics::IsEnabled() {
    return gEnabled;
}

} // namespace engine::services
