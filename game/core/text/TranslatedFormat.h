#pragma once
// A line made from an English format ({0}, {1}, ...) in the player's language, filled with values.

#include "game/core/text/TextTranslator.h"

#include <fmt/format.h>
#include <string>

namespace game {

/// The translation of `english` formatted with `values`; a translation whose fields do not match the
/// values falls back to the English format, so a faulty table entry never loses the line.
template <class... T>
std::string TranslatedFormat(const char* english, const T&... values) {
    TextTranslator* texts = TextTranslator::Instance();
    const std::string format = texts ? texts->GetCurrentLanguageTextByContentDefault(english) : english;
    try {
        return fmt::format(fmt::runtime(format), values...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(english), values...);
    }
}

} // namespace game
