/*
 * Makes the id during construction; the bus compares it to refuse duplicates.
 */
#include "game/core/activity/GameActivity.h"

#include "game/core/activity/Guid.h"

namespace game {

GameActivity::GameActivity() : id(NewGuidText()) {}

} // namespace game
