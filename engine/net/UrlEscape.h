#pragma once
// Percent-encoding for addresses (RFC 3986). Text is taken as UTF-8 bytes; every byte outside
// the unreserved set (A-Z a-z 0-9 - . _ ~) becomes %XX with upper-case hex digits.

#include <string>
#include <string_view>

namespace engine::net {

/// Percent-encodes every byte except the unreserved characters ("a b&c/é" -> "a%20b%26c%2F%C3%A9").
std::string UrlEscape(std::string_view text);
/// Decodes %XX sequences (either case of hex digit). A '%' not followed by two hex digits is kept
/// as it is; '+' stays '+', as RFC 3986 gives it no special meaning.
std::string UrlUnescape(std::string_view text);

} // namespace engine::net
