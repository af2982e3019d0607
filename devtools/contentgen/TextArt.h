#pragma once
// Words and digits drawn with a bold font into a mask, for the HUD art.

#include "Canvas.h"

#include <string>

namespace contentgen {

/// Opens the bold face used for HUD words; false when it cannot be opened.
bool OpenHudFont(const std::string& path, int pixelSize);
/// Closes the HUD font.
void CloseHudFont();
/// The coverage of a text in the HUD font, padded by `margin` pixels on every side; an empty
/// mask when the font is not open.
Mask TextMask(const std::string& text, int margin);

} // namespace contentgen
