#pragma once
// The platform's display settings as the game sees them: the screen's supported resolutions, the
// target frame rate, the quality levels and the device's language. The frame rate and the quality
// level are the engine's own (the window loop's frame budget, the render quality), so setting
// them takes effect at once. The resolutions are fixed on a desktop (a 60 Hz screen) and the
// language comes from the locale variables (LC_ALL, LC_MESSAGES, LANG); a test may set them.

#include <string>
#include <vector>

namespace game {

/// One supported screen mode.
struct DisplayResolution {
    /// Width in pixels.
    int width = 0;
    /// Height in pixels.
    int height = 0;
    /// Refresh rate in hertz.
    int refreshRate = 0;
};

/// Process-wide display settings.
class DisplaySettings {
public:
    DisplaySettings() = delete;

    /// The screen modes the screen supports.
    static const std::vector<DisplayResolution>& SupportedResolutions();
    /// Replaces the supported screen modes (platform layer, tests).
    static void SetSupportedResolutions(std::vector<DisplayResolution> resolutions);

    /// The frame rate the game aims for; -1 is the engine's own choice (60).
    static int TargetFrameRate();
    /// Sets the frame rate the game aims for.
    static void SetTargetFrameRate(int framesPerSecond);

    /// The names of the engine's quality levels, lowest first.
    static const std::vector<std::string>& QualityLevelNames();
    /// The index of the quality level in use.
    static int QualityLevel();
    /// Uses the quality level at `index`, clamped to the levels that exist.
    static void SetQualityLevel(int index);

    /// The device's language as a lower-case two- or three-letter code ("ja", "zh", "el"); empty
    /// when the locale names none ("C", "POSIX" or unset).
    static std::string SystemLanguage();

    /// Back to the fixed desktop values.
    static void Reset();
};

} // namespace game
