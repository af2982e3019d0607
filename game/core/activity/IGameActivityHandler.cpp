/*
 * Gives each listener, copies included, its own id and takes it off the bus on destruction, so the
 * bus can hold plain pointers without owning the listeners.
 */
#include "game/core/activity/IGameActivityHandler.h"

#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/Guid.h"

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
