/*
 * Ties a listener's identity to its lifetime: both constructors make a new id, assignment keeps
 * the existing one, and destruction reports the listener to GameActivityCenter.
 */
#include "game/core/IGameActivityHandler.h"

#include "game/core/GameActivityCenter.h"
#include "game/core/Guid.h"

namespace game {

IGameActivityHandler::IGameActivityHandler() : id_(NewGuidText()) {}

IGameActivityHandler::IGameActivityHandler(const IGameActivityHandler&) : id_(NewGuidText()) {}

IGameActivityHandler& IGameActivityHandler::operator=(const IGameActivityHandler&) {
    return *this;
}

IGameActivityHandler::~IGameActivityHandler() {
    GameActivityCenter::ForgetListener(this);
}

} // namespace game
