/*
 * Keeps the process's display choices in one State object that the static accessors read and
 * write. The setters only store their values, two of them also logging; nothing here applies them
 * to a window. The system language is not part of that state and is worked out from the
 * environment on each call.
 */
#include "game/core/DisplaySettings.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace game {

namespace {

struct State {
    std::vector<DisplayResolution> resolutions = {{1280, 720, 60}, {1920, 1080, 60}};
    int targetFrameRate = -1;
    int qualityLevel = 2;
};

State& TheState() {
    static State state;
    return state;
}

const std::vector<std::string> kQualityLevelNames = {"Low", "Medium", "High"};

} // namespace

const std::vector<DisplayResolution>& DisplaySettings::SupportedResolutions() {
    return TheState().resolutions;
}

void DisplaySettings::SetSupportedResolutions(std::vector<DisplayResolution> resolutions) {
    // Replaces the contents of the same vector, so a reference from SupportedResolutions stays
    // valid while references to its elements do not.
    TheState().resolutions = std::move(resolutions);
}

int DisplaySettings::TargetFrameRate() {
    return TheState().targetFrameRate;
}

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    TheState().targetFrameRate = framesPerSecond;
    ENGINE_LOG_DEBUG("display: target frame rate {}", framesPerSecond);
}

const std::vector<std::string>& DisplaySettings::QualityLevelNames() {
    return kQualityLevelNames;
}

int DisplaySettings::QualityLevel() {
    return TheState().qualityLevel;
}

void DisplaySettings::SetQualityLevel(int index) {
    const int last = static_cast<int>(kQualityLevelNames.size()) - 1;
    // Clamping keeps the index valid for the name lookup below: with three names, 7 becomes 2 and
    // -1 becomes 0.
    TheState().qualityLevel = std::clamp(index, 0, last);
    ENGINE_LOG_DEBUG("display: quality level {}", kQualityLevelNames[TheState().qualityLevel]);
}

std::string DisplaySettings::SystemLanguage() {
    const char* locale = nullptr;
    // The first non-empty variable wins; one that is set but empty counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (!locale) return {};
    std::string code;
    // Stops at the first non-letter, so "pt_BR.UTF-8" gives "pt". The unsigned char cast matters
    // because std::isalpha is undefined for negative values.
    for (const char* p = locale; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (code.size() < 2 || code.size() > 3) return {}; // "C", "POSIX" and the like
    return code;
}

void DisplaySettings::Reset() {
    TheState() = State{};
}

} // namespace game
