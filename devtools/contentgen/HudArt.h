#pragma once
// HUD art: combo digits, judgement words, the health bar with its two icons, and UI buttons and
// panels.

#include <string>

namespace contentgen {

/// Writes digit_0..digit_9 under `folder`.
bool WriteDigits(const std::string& folder);
/// Writes perfect, good, cool, bad and miss under `folder`.
bool WriteJudgements(const std::string& folder);
/// Writes the health bar background, fill and icons under `folder`.
bool WriteHealthBar(const std::string& folder);
/// Writes button, button_pressed and panel under `folder`.
bool WriteUi(const std::string& folder);

} // namespace contentgen
