#pragma once
// The grid of the character-test characters, filled once; the characters named by "UNLOCKCID"
// are unlocked with their first songs when it fills.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/presentation/characters/CharacterConfig.h"

#include <memory>

namespace game {

class CharacterItemUI;

/// The test-character grid.
class ListCharacterController : public engine::Component {
public:
    ENGINE_COMPONENT(ListCharacterController)

    /// The characters; the packaged "CharacterConfig" when not set.
    std::shared_ptr<const CharacterConfig> characterConfig;
    engine::Ref<CharacterItemUI> itemPrefab;
    engine::Ref<engine::GameObject> container;
    bool isLoaded = false;

    /// Fills the grid once.
    void LoadListCharacter();
    /// Unlocks the characters of "UNLOCKCID" (ids compared exactly; spaces are part of an id).
    void UnlockCharacterDefault();

    void Start() override { LoadListCharacter(); }
};

} // namespace game
