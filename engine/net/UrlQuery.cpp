/*
 * Stores the pairs as given and escapes them only when the text is built.
 */
#include "engine/net/UrlQuery.h"

#include "engine/net/UrlEscape.h"

namespace engine::net {

UrlQuery& UrlQuery::Add(std::string_view key, std::string_view value) {
    params_.emplace_back(std::string(key), std::string(value));
    return *this;
}

std::string UrlQuery::ToString() const {
    std::string out;
    for (const auto& [key, value] : params_) {
        // Each pair adds at least "=", so out is empty only before the first one.
        if (!out.empty()) out.push_back('&');
        out += UrlEscape(key);
        out.push_back('=');
        out += UrlEscape(value);
    }
    return out;
}

std::string UrlQuery::AppendTo(std::string_view url) const {
    if (params_.empty()) return std::string(url);
    std::string_view base = url;
    std::string_view fragment;
    // The fragment is cut off first, so a '?' inside it is not taken for a query.
    if (auto hash = url.find('#'); hash != std::string_view::npos) {
        base = url.substr(0, hash);
        fragment = url.substr(hash);
    }
    std::string out(base);
    // Adding a=2 turns "p?x=1#top" into "p?x=1&a=2#top", and "p?" into "p?a=2" with no stray '&'.
    if (base.find('?') == std::string_view::npos) {
        out.push_back('?');
    } else if (!base.ends_with('?') && !base.ends_with('&')) {
        out.push_back('&');
    }
    out += ToString();
    out += fragment;
    return out;
}

} // namespace engine::net
