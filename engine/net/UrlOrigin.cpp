/*
 * Splits addresses with curl's own URL parser and answers questions about scheme, host and port.
 * ParseUrlOrigin yields the normalised parts that IsSecureOrLoopback judges, and ResolveRedirect
 * turns a Location into an absolute address that can be parsed the same way. What curl cannot read
 * comes back empty, which IsSecureOrLoopback takes as a no.
 */
#include "engine/net/UrlOrigin.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>

namespace engine::net {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// curl_url_get hands out memory that must go back through curl_free; the destructor does so on
// both return paths of Part.
struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    CurlText value;
    if (curl_url_get(url, part, &value.text, flags) != CURLUE_OK || value.text == nullptr)
        return std::nullopt;
    return std::string(value.text);
}

std::string Lower(std::string text) {
    // tolower is undefined for most negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The flags curl uses itself when it follows a redirect, so that both read it alike.
constexpr unsigned REDIRECT_FLAGS = CURLU_URLENCODE | CURLU_ALLOW_SPACE;

} // namespace

std::optional<UrlOrigin> ParseUrlOrigin(std::string_view url) {
    UrlHandle handle(curl_url());
    if (!handle) return std::nullopt;
    // The text must be one C string: an embedded NUL would hide what follows it from the check.
    const std::string text(url);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    // With no flags set, text without a scheme is refused, not guessed at.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    // The flag fills in the scheme's port when none is named, 443 for https; without it such an
    // address would have no port part and be refused below.
    auto port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port || host->empty()) return std::nullopt;
    UrlOrigin origin{Lower(*scheme), Lower(*host), 0};
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    try {
        origin.port = std::stol(*port);
    } catch (...) {
        return std::nullopt;
    }
    return origin;
}

std::optional<std::string> ResolveRedirect(std::string_view from, std::string_view location) {
    UrlHandle handle(curl_url());
    if (!handle) return std::nullopt;
    const std::string base(from);
    const std::string target(location);
    if (base.find('\0') != std::string::npos || target.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return std::nullopt;
    // Set on a handle that holds an address, a relative target is resolved against it.
    if (curl_url_set(handle.get(), CURLUPART_URL, target.c_str(), REDIRECT_FLAGS) != CURLUE_OK)
        return std::nullopt;
    return Part(handle.get(), CURLUPART_URL);
}

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(std::string(host));
    // The whole name must match, so "localhost.example" does not count.
    return lower == "127.0.0.1" || lower == "localhost";
}

bool IsSecureOrLoopback(std::string_view url) {
    auto origin = ParseUrlOrigin(url);
    if (!origin) return false;
    // ParseUrlOrigin lets only http and https through, so the host test decides for http alone.
    return origin->scheme == "https" || IsLoopbackHost(origin->host);
}

} // namespace engine::net
