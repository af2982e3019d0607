/*
 * Builds the location prefix of a data warning from a stack of path segments, which Key and Index
 * push and the returned Scope pops.
 */
#include "engine/res/ReadContext.h"

#include "engine/debug/Log.h"

namespace engine::res {

void ReadContext::Warn(std::string_view message) {
    ++problems_;
    std::string where = Path();
    if (!source_.empty()) where = where.empty() ? source_ : source_ + ": " + where;
    if (where.empty())
        ENGINE_LOG_WARN("data: {}", message);
    else
        ENGINE_LOG_WARN("data: {}: {}", where, message);
}

std::string ReadContext::Path() const {
    std::string out;
    for (const auto& s : segments_) {
        // An index joins without a dot: the segments characters, [2] and name give
        // characters[2].name.
        if (!out.empty() && s.front() != '[') out += '.';
        out += s;
    }
    return out;
}

ReadContext::Scope ReadContext::Key(std::string_view key) {
    // A segment must not be empty, because Path reads its front(); an empty key is shown as two
    // quotes.
    segments_.emplace_back(key.empty() ? std::string("\"\"") : std::string(key));
    return Scope(*this);
}

ReadContext::Scope ReadContext::Index(std::size_t index) {
    std::string segment(1, '[');
    segment += std::to_string(index);
    segment += ']';
    segments_.push_back(std::move(segment));
    return Scope(*this);
}

} // namespace engine::res
