#pragma once
// The one door for JSON that comes from outside the program (files, servers, the data folder).
// nlohmann's tree is copied, compared and printed by recursion, so a value nested deep enough
// exhausts the stack long after the parse succeeded. The depth is therefore counted first, by a
// SAX pass that keeps no stack of its own, and deeper text is refused before any tree is built.
//
//     nlohmann::json j = engine::res::ParseBoundedJson(text, "catalogue");
//     if (j.is_discarded()) return fallback;   // already logged

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::res {

/// Deepest nesting of arrays and objects accepted from outside ({"a":[1]} is 2 deep). Game data
/// nests a handful of levels; this leaves room and keeps every recursive walk far from the stack.
inline constexpr std::size_t MAX_JSON_DEPTH = 64;

/// What a depth check found.
enum class JsonCheck {
    Ok,      ///< valid JSON within the depth
    TooDeep, ///< nested deeper than allowed (stopped at the first level past it)
    Invalid, ///< not JSON at all
};

/// Checks text without building a tree: valid JSON nested at most maxDepth levels.
JsonCheck CheckJsonDepth(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH);

/// Parses outside JSON. Text that is not JSON or nests deeper than maxDepth gives a discarded
/// value; too deep a text is logged with the source ("remote config", a file name).
nlohmann::json ParseBoundedJson(std::string_view text, std::string_view source,
                                std::size_t maxDepth = MAX_JSON_DEPTH);
/// The same for readers that keep the members' order.
nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text, std::string_view source,
                                               std::size_t maxDepth = MAX_JSON_DEPTH);

} // namespace engine::res
