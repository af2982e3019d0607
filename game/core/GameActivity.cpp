/*
 * Gives each newly made activity its own identity text from NewGuidText.
 */
#include "game/core/GameActivity.h"

#include "game/core/Guid.h"

namespace game {

GameActivity::GameActivity() : id(NewGuidText()) {}

} // namespace game
