#pragma once
// The kinds of request a chart event answers and the named actions of the game controller.

#include <cstdint>
#include <string_view>

namespace game {

/// The request kind an event item answers.
enum class ChartEventType : std::int32_t {
    GENERATE_NOTE = 0,
    TOUCHED_NOTE = 1,
    DATA_MUSIC_TRIGGER = 2,
    MISS_NOTE = 3,
    NONE = 4, ///< matches nothing
};

/// The game controller's named actions.
enum class ChartTriggerType : std::int32_t {
    None = 0,
    Add_Camera_Zoom = 1,
    Play_Animation = 2,
    Change_Character = 3,
    Lyric = 4,
    Screen_Shake = 5,
    Change_Scroll_Speed = 6,
    Add_Map_Zoom = 7,
    Set_Cam_Zoom = 8,
};

/// The action whose name equals `chartName` with every space read as "_" (case-sensitive);
/// None when no action has that name.
ChartTriggerType ChartTriggerTypeFromName(std::string_view chartName);

} // namespace game
