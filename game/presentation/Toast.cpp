#include "game/presentation/Toast.h"

#include "engine/debug/Log.h"

namespace game {

void ShowToast(std::string_view text) {
    ENGINE_LOG_INFO("[Toast] {}", text);
}

} // namespace game
