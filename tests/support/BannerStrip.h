#pragma once
// The bottom banner's strip as the ads SDK lays it out, and the shown controls of a screen that
// reach under it.

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace testsupport {

/// Adds a strip of the stand-in banner's size along the screen bottom, on a canvas of its own as
/// the SDK's, and returns its screen rectangle (after one laid-out frame).
engine::Rect AddBannerLikeStrip();
/// Names of the shown buttons (outside scrolled lists) and scroll views whose lower edge lies under
/// `strip`.
std::vector<std::string> ControlsUnderStrip(const engine::Rect& strip);

} // namespace testsupport
