#pragma once
// Raised when the player picks another language, so that screens already open translate again.

#include "engine/core/Signal.h"

namespace game {

/// The language changed (SettingController::CurrentLanguage holds the new one).
inline engine::Signal<> onLanguageChanged;

} // namespace game
