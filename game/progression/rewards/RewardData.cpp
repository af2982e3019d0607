/*
 * Picks the reward text by the current language's index, falling back to the plain description
 * when the language setting is 0 or the index has no entry.
 */
#include "game/progression/rewards/RewardData.h"

#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"

namespace game {

std::string RewardData::Description() const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return description;
    const int language = SettingController::CurrentLanguage();
    if (language >= 0 && static_cast<std::size_t>(language) < descriptions.size())
        return descriptions[static_cast<std::size_t>(language)];
    return description;
}

} // namespace game
