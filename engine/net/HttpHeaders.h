#pragma once
// HTTP header maps. Header names compare without regard to case, as HTTP defines them, and a
// header that arrives or is set twice keeps one entry.

#include <map>
#include <string>
#include <string_view>

namespace engine::net {

/// Orders header names case-insensitively (ASCII), with lookups by string_view.
struct HeaderNameLess {
    using is_transparent = void;
    /// True when a sorts before b, ignoring ASCII case.
    bool operator()(std::string_view a, std::string_view b) const;
};

/// Header name to value; repeated response headers are joined with ", ".
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

/// True for a non-empty HTTP token (letters, digits and !#$%&'*+-.^_`|~).
bool IsValidHeaderName(std::string_view name);
/// True when the value holds no CR, LF or NUL, so it cannot start another header line.
bool IsValidHeaderValue(std::string_view value);

} // namespace engine::net
