/*
 * Fills a grid with one card per character record, after unlocking the characters named in a
 * configured comma-separated list of ids.
 */
#include "game/selection/ListCharacterController.h"

#include "engine/core/Objects.h"
#include "engine/res/Resources.h"
#include "game/core/config/GameConfig.h"
#include "game/selection/CharacterItemUI.h"

#include <sstream>

namespace game {

void ListCharacterController::UnlockCharacterDefault() {
    if (!characterConfig) return;
    std::stringstream ids(GameConfig::DEFAULT_UNLOCKED_CHARACTER_IDS);
    std::string id;
    while (std::getline(ids, id, ','))
        for (const CharacterData& record : characterConfig->characterData)
            if (record.characterID == id) {
                CharacterItemUI::UnlockWithFirstSong(record);
                // Only the first record with this id is unlocked; a later duplicate is passed
                // over.
                break;
            }
}

void ListCharacterController::LoadListCharacter() {
    if (isLoaded) return;
    if (!characterConfig)
        characterConfig = engine::res::Resources::Load<CharacterConfig>(CharacterConfig::RESOURCE_PATH);
    // The default unlocks come before the cards, so SetInfo runs with them already made.
    UnlockCharacterDefault();
    isLoaded = true;
    CharacterItemUI* templ = itemPrefab.Get();
    if (!characterConfig || !templ) return;
    int i = 0;
    for (const CharacterData& record : characterConfig->characterData) {
        engine::GameObject* go =
            engine::Instantiate(templ->gameObject(), container ? container->transform() : nullptr);
        go->SetActive(true);
        // The cards are numbered from 0 in record order.
        go->GetComponent<CharacterItemUI>()->SetInfo(i++, record);
    }
}

} // namespace game
