#pragma once
// The food mode's own dishes that stages name (the default dishes are interface icons).

#include <string>

namespace contentgen {

/// Writes the dish pictures into `folder`; false when a file could not be written.
bool WriteFoodArt(const std::string& folder);

} // namespace contentgen
