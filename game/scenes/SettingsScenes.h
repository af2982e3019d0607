#pragma once
// The settings screen and the two latency calibrations, built in code. As scenes they go back to
// the scene they were opened from (home or the mode select); over a paused game they are pages of
// one overlay that goes back to the pause panel.

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

/// Scene names of the settings screens.
struct SettingsSceneNames {
    static constexpr const char* SCENE_SETTING = "Setting";
    static constexpr const char* SCENE_ADJUST_LATENCY = "SettingAdjustLatency";
    static constexpr const char* SCENE_MUSIC_DELAY = "SettingMusicDelay";
};

/// Registers the three scenes.
void RegisterSettingsScenes();

/// Builds the settings screen and both calibrations over a game scene, hidden: `opener` (the pause
/// panel's settings button) shows them in place of `pausePanel`, and their Back buttons lead back
/// to it. Returns the root, which is active exactly while one of them is up.
engine::GameObject* BuildSettingsOverGame(engine::GameObject* pausePanel, engine::ui::Button* opener);

} // namespace game
