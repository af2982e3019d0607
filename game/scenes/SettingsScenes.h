#pragma once
// The settings screen and the tap-to-beat calibration, built in code.

namespace game {

/// Scene names of the settings screens.
struct SettingsSceneNames {
    static constexpr const char* SCENE_SETTING = "Setting";
    static constexpr const char* SCENE_ADJUST_LATENCY = "SettingAdjustLatency";
};

/// Registers both scenes.
void RegisterSettingsScenes();

} // namespace game
