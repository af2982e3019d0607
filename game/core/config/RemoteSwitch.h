/*
 * Gives each switch a short text through a specialisation of EnumDescriptions, and that text, not
 * the number, is what a lookup passes to RemoteConfig. The header holds no state and no fallback
 * value: each caller supplies its own default with the lookup. A new switch therefore needs both
 * an enumerator and a row in the table below.
 */
#pragma once
// Remote switches that are looked up one by one (mode buttons, optional features) rather than
// copied into GameConfig. A switch's remote key is its description:
//     RemoteConfig::GetRemoteInt(TextUtil::GetEnumDescription(RemoteSwitch::NOTE_UP_MODE), 1)

#include "game/core/text/TextUtil.h"

namespace game {

/// A remote switch; its remote key is its enum description.
enum class RemoteSwitch : int {
    DEFAULT = 0,
    NOTE_UP_MODE = 1,
    TWO_RALLEK_MODE = 2,
    CHALLENGE_MODE = 3,
    TILES_HOP_MODE = 4,
    SHOOTING_GAME_MODE = 5,
    CHARACTER_TEST_MODE = 6,
    LUCKY_STAR_BOOST_ITEM = 7,
    IS_CALL_API_REQUEST = 8,
    FOOD_MODE = 9,
    CHARACTER_TEST_MODE2 = 10,
    FREE_PLAY_LANDSCAPE_MODE = 11,
    CUSTOM_MAP_OR_SONG = 12,
    CUSTON_SONG_OPTION_ENABLE = 13,
    CUSTOM_HEALTH_BAR_ENABLE = 14,
    CUSTOM_TOUCH_EFFECT_ENABLE = 15,
    CUSTOM_COMBO_TEXT_ENABLE = 16,
    // The numbering jumps from 16 to 1000 here, so a value cannot serve as a table index: 1001
    // sits at position 18.
    ADJUST_LACENTY_ENABLE = 1000,
    SETTING_LANGUAGE_ENABLE = 1001,
};

template <>
struct EnumDescriptions<RemoteSwitch> {
    // RemoteConfig also keeps live values in the preference store under these texts, so a
    // respelled text no longer finds the value kept earlier. The longest have 11 characters,
    // within MAX_KEY_LENGTH.
    static constexpr EnumDescriptionEntry<RemoteSwitch> entries[] = {
        {RemoteSwitch::DEFAULT, "ODEFAULT"},
        {RemoteSwitch::NOTE_UP_MODE, "ONOTEUP"},
        {RemoteSwitch::TWO_RALLEK_MODE, "OTWORK"},
        {RemoteSwitch::CHALLENGE_MODE, "OCHALLEGE"},
        {RemoteSwitch::TILES_HOP_MODE, "OTILESHOP"},
        {RemoteSwitch::SHOOTING_GAME_MODE, "OSHOOTINGG"},
        {RemoteSwitch::CHARACTER_TEST_MODE, "OCHARTEST"},
        {RemoteSwitch::LUCKY_STAR_BOOST_ITEM, "OLSBT"},
        {RemoteSwitch::IS_CALL_API_REQUEST, "ISCLLAPI"},
        {RemoteSwitch::FOOD_MODE, "FOOD_MODE"},
        {RemoteSwitch::CHARACTER_TEST_MODE2, "OCHARTEST2"},
        {RemoteSwitch::FREE_PLAY_LANDSCAPE_MODE, "OFPLMODE"},
        {RemoteSwitch::CUSTOM_MAP_OR_SONG, "CUSTOMMOS"},
        {RemoteSwitch::CUSTON_SONG_OPTION_ENABLE, "SONGOPTIONE"},
        {RemoteSwitch::CUSTOM_HEALTH_BAR_ENABLE, "CHEALTHBARE"},
        {RemoteSwitch::CUSTOM_TOUCH_EFFECT_ENABLE, "CTOUCHEFFE"},
        {RemoteSwitch::CUSTOM_COMBO_TEXT_ENABLE, "CCOMBOTE"},
        {RemoteSwitch::ADJUST_LACENTY_ENABLE, "ALACENTYE"},
        {RemoteSwitch::SETTING_LANGUAGE_ENABLE, "SLANGUAGEE"},
    };
};

} // namespace game
