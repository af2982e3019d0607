#pragma once
// Reads a packaged text resource by name from the assets folder ("TextTranslator" is
// assets/TextTranslator.json). Every packaged text is read through this one function.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The text of the packaged JSON resource `name`; empty when it does not exist, cannot be read,
/// or the name would leave the assets folder.
std::optional<std::string> LoadPackagedText(std::string_view name);

} // namespace game
