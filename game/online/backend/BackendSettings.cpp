/*
 * Keeps one process-wide settings object, filled by Set or, failing that, from the environment on
 * first read. Both ways pass the same host check, so readers of Current see an accepted host or an
 * empty one.
 */
#include "game/online/backend/BackendSettings.h"

#include "engine/debug/Log.h"
#include "engine/net/UrlOrigin.h"

#include <cstdlib>
#include <optional>

namespace game {
namespace {
std::string Env(const char* name) {
    // getenv gives null for an unset name, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<BackendSettings>& Slot() {
    static std::optional<BackendSettings> settings;
    return settings;
}

BackendSettings Checked(BackendSettings s) {
    while (!s.functionsHost.empty() && s.functionsHost.back() == '/') s.functionsHost.pop_back();
    if (!s.functionsHost.empty() && !BackendSettings::IsAllowedHost(s.functionsHost)) {
        ENGINE_LOG_WARN("backend: host refused (https, or http on loopback only); backend calls are off");
        // The empty host is what turns BackendClientBase::CallsEnabled false; the tokens are kept.
        s.functionsHost.clear();
    }
    return s;
}
} // namespace

bool BackendSettings::IsAllowedHost(std::string_view address) {
    // The host as curl will connect to it: "http://localhost:@elsewhere" goes to elsewhere.
    return engine::net::IsSecureOrLoopback(address);
}

const BackendSettings& BackendSettings::Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = Checked(
            {Env("OSTREBAY_BACKEND_HOST"), Env("OSTREBAY_BACKEND_TOKEN"), Env("OSTREBAY_SUPPORTER_TOKEN")});
    }
    return *slot;
}

void BackendSettings::Set(BackendSettings settings) {
    Slot() = Checked(std::move(settings));
}

} // namespace game
