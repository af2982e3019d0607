/*
 * Rebuilds a path segment by segment, so that different spellings of one resource give the same
 * string.
 */
#include "engine/res/ResourcePath.h"

namespace engine::res {

std::optional<std::string> NormalizeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return std::nullopt;
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        // Refused wherever it stands, even in a/../b, which would stay inside the root.
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) out += '/';
            out += segment;
        }
        start = end + 1;
    }
    // Paths such as "." or "./" hold no name at all.
    if (out.empty()) return std::nullopt;
    return out;
}

} // namespace engine::res
