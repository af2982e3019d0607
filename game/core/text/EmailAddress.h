#pragma once
// The e-mail check of the support forms, by hand over the text: a local part of dot-separated
// groups of letters, digits and ! # $ % & ' * + / = ? ^ _ ` { | } ~ -, an "@", and a domain of
// dot-separated labels (at least two) of letters and digits with hyphens inside, never at a
// label's ends; letter case does not matter. Texts longer than MAX_EMAIL_LENGTH fail.

#include <cstddef>
#include <string_view>

namespace game {

/// The longest address the check accepts.
inline constexpr std::size_t MAX_EMAIL_LENGTH = 254;

/// True when `text` as a whole is such an address.
bool IsValidEmail(std::string_view text);

} // namespace game
