/*
 * Gives the game one access point for display settings. Frame rate and quality calls are forwarded
 * to the engine and no copy is kept here, while the resolutions live in a local static State. The
 * language is worked out from the environment at each call.
 */
#include "game/core/settings/DisplaySettings.h"

#include "engine/core/Engine.h"
#include "engine/debug/Log.h"
#include "engine/gfx/RenderQuality.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace game {

namespace {

struct State {
    std::vector<DisplayResolution> resolutions = {{1280, 720, 60}, {1920, 1080, 60}};
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

// Refers to the shared list, so elements taken from it do not survive SetSupportedResolutions or
// Reset.
const std::vector<DisplayResolution>& DisplaySettings::SupportedResolutions() {
    return TheState().resolutions;
}

void DisplaySettings::SetSupportedResolutions(std::vector<DisplayResolution> resolutions) {
    TheState().resolutions = std::move(resolutions);
}

int DisplaySettings::TargetFrameRate() {
    return engine::Engine::Instance().targetFrameRate();
}

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    engine::Engine::Instance().SetTargetFrameRate(framesPerSecond);
    ENGINE_LOG_DEBUG("display: target frame rate {}", framesPerSecond);
}

const std::vector<std::string>& DisplaySettings::QualityLevelNames() {
    return engine::gfx::RenderQuality::LevelNames();
}

int DisplaySettings::QualityLevel() {
    return engine::gfx::RenderQuality::Level();
}

void DisplaySettings::SetQualityLevel(int index) {
    engine::gfx::RenderQuality::SetLevel(index);
}

// The first non-empty variable decides alone: with LC_ALL "C" and LANG "ja_JP.UTF-8" the result is
// empty. With only LANG set, the letters before "_" give "ja".
std::string DisplaySettings::SystemLanguage() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (!locale) return {};
    std::string code;
    // The casts matter because isalpha and tolower are undefined for negative char values.
    for (const char* p = locale; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (code.size() < 2 || code.size() > 3) return {}; // "C", "POSIX" and the like
    return code;
}

void DisplaySettings::Reset() {
    TheState() = State{};
    engine::Engine::Instance().SetTargetFrameRate(-1);
    engine::gfx::RenderQuality::Reset();
}

} // namespace game
