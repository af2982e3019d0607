/*
 * Translates action names from charts into ChartTriggerType values through a fixed table.
 */
#include "game/gameplay/events/ChartEventType.h"

#include <array>
#include <string>
#include <utility>

namespace game {

ChartTriggerType ChartTriggerTypeFromName(std::string_view chartName) {
    static const std::array<std::pair<std::string_view, ChartTriggerType>, 9> NAMES{{
        {"None", ChartTriggerType::None},
        {"Add_Camera_Zoom", ChartTriggerType::Add_Camera_Zoom},
        {"Play_Animation", ChartTriggerType::Play_Animation},
        {"Change_Character", ChartTriggerType::Change_Character},
        {"Lyric", ChartTriggerType::Lyric},
        {"Screen_Shake", ChartTriggerType::Screen_Shake},
        {"Change_Scroll_Speed", ChartTriggerType::Change_Scroll_Speed},
        {"Add_Map_Zoom", ChartTriggerType::Add_Map_Zoom},
        {"Set_Cam_Zoom", ChartTriggerType::Set_Cam_Zoom},
    }};
    // Works on a copy because the view's characters can't be changed. "Add Camera Zoom" becomes
    // "Add_Camera_Zoom" and matches, while "add camera zoom" finds nothing and gives None.
    std::string name(chartName);
    for (char& c : name)
        if (c == ' ') c = '_';
    for (const auto& [text, type] : NAMES)
        if (text == name) return type;
    return ChartTriggerType::None;
}

} // namespace game
