#pragma once
// The settings screen and the two latency calibrations, built in code. The settings screens go
// back to the scene they were opened from (home or the mode select).

namespace game {

/// Scene names of the settings screens.
struct SettingsSceneNames {
    static constexpr const char* SCENE_SETTING = "Setting";
    static constexpr const char* SCENE_ADJUST_LATENCY = "SettingAdjustLatency";
    static constexpr const char* SCENE_MUSIC_DELAY = "SettingMusicDelay";
};

/// Registers the three scenes.
void RegisterSettingsScenes();

} // namespace game
