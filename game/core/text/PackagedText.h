#pragma once
// Reads a packaged text resource by name from the assets folder ("TextTranslator" is
// assets/TextTranslator.json). A stand-in for the packaged-resource loader: callers go through
// this one function, so the loader can take its place without touching them.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The text of the packaged JSON resource `name`; empty when it does not exist, cannot be read,
/// or the name would leave the assets folder.
std::optional<std::string> LoadPackagedText(std::string_view name);

} // namespace game
