/*
 * Shows a message panel by filling its text and activating its object, and hides it by
 * deactivating that same object.
 */
#include "game/presentation/widgets/SomethingWentWrong.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"

namespace game {

void SomethingWentWrong::ShowWarning(const std::string& text) {
    if (txtContent) txtContent->SetText(text);
    gameObject()->SetActive(true);
    ENGINE_LOG_INFO("warning shown: {}", text);
}

void SomethingWentWrong::Hide() {
    gameObject()->SetActive(false);
}

} // namespace game
