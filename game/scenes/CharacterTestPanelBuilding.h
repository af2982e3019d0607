#pragma once
// The character-test list: the grid of test characters (locked ones open by a rewarded ad) and the
// panel of a character's songs, each a card that opens by ads and starts the song. The character
// screens show it as a tab; mode select shows it as its "CharacterTest" sub-screen.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace game {

/// The list, filling `parent`, in an object named `name`; its ListCharacterController is on it.
engine::GameObject* BuildCharacterTestPanel(engine::Transform* parent, const std::string& name);
/// The list as a screen of its own (a sub-screen of mode select): title, Back, and the list under
/// its SelectCharacterController.
engine::GameObject* BuildCharacterTestSubScreen(engine::Transform* parent, const std::string& name);

} // namespace game
