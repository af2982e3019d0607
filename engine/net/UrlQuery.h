#pragma once
// Builds the query part of an address from key-value pairs, escaping each key and value, so
// that no value can add parameters of its own or break the address.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

/// An ordered list of query parameters.
class UrlQuery {
public:
    /// Appends a parameter (repeated keys are kept, in order).
    UrlQuery& Add(std::string_view key, std::string_view value);
    /// True when no parameter was added.
    bool empty() const { return params_.empty(); }
    /// "key=value&key2=value2" with keys and values percent-encoded; empty when there are none.
    std::string ToString() const;
    /// The address with the query added: after "?" or, when it already has a query, after "&";
    /// placed before a "#fragment". The address is returned unchanged when there are no parameters.
    std::string AppendTo(std::string_view url) const;

private:
    std::vector<std::pair<std::string, std::string>> params_;
};

} // namespace engine::net
