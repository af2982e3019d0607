/*
 * Turns each web call into a routine that a caller steps until it yields a final report. The three
 * verbs share one path: build the address or body, apply headers and limits, send, yield once per
 * step while waiting, then classify the finished request into a response or an error. They differ
 * in what they yield while waiting and in how the body is encoded. No state is kept between calls
 * except the shared idle time-out, which is read as each request is prepared.
 */
#include "game/online/backend/HttpClient.h"

#include "engine/debug/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"
#include "game/core/analytics/GameLog.h"
#include "game/online/backend/RequestReports.h"

#include <algorithm>
#include <any>
#include <fmt/format.h>

namespace game {
namespace net = engine::net;

namespace {
// Runs before Send for every verb, so headers, redirect policy, time-out and limits are all in
// place when the request leaves.
std::shared_ptr<net::WebRequest> Prepare(std::shared_ptr<net::WebRequest> request, const TextPairs& headers,
                                         net::RequestKind kind) {
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    // Callers' headers carry the backend's tokens, and curl would send them on to whatever host a
    // redirect names.
    if (!headers.empty()) request->SetRedirects(net::WebRequest::Redirects::SameOrigin);
    request->SetTimeout(HttpClient::idleTimeoutSeconds);
    request->SetLimits(net::LimitsFor(kind));
    return request;
}

void AppendUtf16Escape(std::string& out, unsigned unit) {
    out += fmt::format("\\u{:04x}", unit);
}
} // namespace

// A list that is present but empty still adds the "?". Keys are not escaped, so they must already
// be fit for an address: "os" with the value "a b" gives ?os=a%20b.
std::string HttpClient::BuildUrl(const std::string& url, const std::optional<TextPairs>& queries) {
    std::string full = url;
    if (queries) {
        full += '?';
        bool first = true;
        for (const auto& [key, value] : *queries) {
            if (!first) full += '&';
            first = false;
            full += key;
            full += '=';
            full += net::UrlEscape(value);
        }
    }
    GameLog::Log(full);
    return full;
}

// Decodes the UTF-8 text one character at a time and copies ASCII through unchanged, so quotes and
// escapes already written by the JSON writer stay as they are.
std::string HttpClient::ToAsciiJson(const nlohmann::ordered_json& data) {
    // The writer replaces invalid UTF-8 rather than throwing; ASCII output is then re-escaped.
    const std::string utf8 = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Outside ASCII only string contents can occur, so an escape is always valid JSON here.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        // The lead byte gives the number of following bytes, and the mask keeps its payload bits.
        // For C3 A9, extra is 1, C3 & 1F is 3, and (3 << 6) | 29 gives E9 in hex.
        unsigned code = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (code >= 0x10000) {
            // JSON escapes hold 16 bits, so a larger character becomes a surrogate pair. U+1F600
            // leaves F600 after the subtraction: the upper ten bits are 3D, giving D83D, and the
            // lower ten are 200, giving DE00.
            code -= 0x10000;
            AppendUtf16Escape(out, 0xD800 + (code >> 10));
            AppendUtf16Escape(out, 0xDC00 + (code & 0x3FF));
        } else {
            AppendUtf16Escape(out, code);
        }
    }
    return out;
}

// Call it only once the request is done. The response holds its own copies of text and bytes, so
// it can outlive the request.
std::any HttpClient::Outcome(const net::WebRequest& request) {
    const long status = request.responseCode();
    if (request.result() == net::WebRequestResult::Success && status >= 200 && status < 300) {
        RawResponse response;
        response.text = request.text();
        response.bytes.assign(request.bytes().begin(), request.bytes().end());
        response.status = status;
        response.byteCount = request.downloadedBytes();
        return response;
    }
    // Tested before the result kinds, so a time-out reads "Timeout" whichever kind it was filed
    // under.
    if (request.timedOut()) return RequestError{"Timeout", status};
    switch (request.result()) {
    case net::WebRequestResult::ConnectionError:
        return RequestError{"Connection error!!!", status};
    case net::WebRequestResult::DataProcessingError:
        return RequestError{"Broken answer", status};
    // Also takes a completed request whose status is outside 2xx, such as "HTTP error 404".
    default:
        return RequestError{fmt::format("HTTP error {}", status), status};
    }
}

// The arguments are held by value because the routine runs on after the caller's statement has
// ended. An empty path leaves the body in memory, and without a check none is installed.
engine::Routine HttpClient::Get(std::string url, TextPairs headers, std::optional<TextPairs> queries,
                                net::RequestKind kind, std::filesystem::path downloadPath,
                                std::function<bool(const std::filesystem::path&)> check) const {
    auto request = Prepare(net::WebRequest::Get(BuildUrl(url, queries)), headers, kind);
    if (!downloadPath.empty()) request->SetDownloadPath(downloadPath);
    if (check) request->SetDownloadCheck(std::move(check));
    request->Send();
    while (!request->isDone()) co_yield RequestProgress{std::clamp(request->progress(), 0.0f, 1.0f)};
    {
        // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
        auto report = Outcome(*request);
        co_yield report;
    }
}

engine::Routine HttpClient::Post(std::string url, nlohmann::ordered_json data, TextPairs headers) const {
    // Header names are case-insensitive, so "content-type" in any spelling is dropped before the
    // one below is added; otherwise two could be sent. The list is then never empty, so Prepare
    // always restricts redirects for a POST.
    std::erase_if(headers, [](const auto& h) {
        std::string lower = h.first;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        return lower == "content-type";
    });
    headers.emplace_back("Content-Type", "application/json");
    auto request = Prepare(net::WebRequest::Post(url, ToAsciiJson(data), "application/json"), headers,
                           net::RequestKind::Backend);
    ENGINE_LOG_INFO("backend: POST {}", url);
    request->Send();
    while (!request->isDone()) co_yield RequestInFlight{};
    {
        // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
        auto report = Outcome(*request);
        co_yield report;
    }
}

// Unlike Post, this uses the writer's default mode, which throws on invalid UTF-8, so the strings
// in the record must be valid.
engine::Routine HttpClient::Put(std::string url, nlohmann::ordered_json data, TextPairs headers) const {
    auto request = Prepare(net::WebRequest::Put(url, data.dump(), ""), headers, net::RequestKind::Backend);
    request->Send();
    while (!request->isDone()) co_yield RequestInFlight{};
    std::any outcome = Outcome(*request);
    // Matches the exact text made in Outcome, so the two must change together. Other errors,
    // time-outs included, pass through unchanged.
    if (auto* error = std::any_cast<RequestError>(&outcome); error && error->message == "Connection error!!!")
        error->message = "Connection error";
    co_yield outcome;
}

} // namespace game
