#pragma once
// The one web client of the backend and download clients. Each operation builds a routine that
// sends one request when first stepped and then reports RequestProgress values until it yields
// its one final RawResponse or RequestError (RequestReports.h). Only a 2xx answer counts as a
// response: error statuses, truncated or unreadable answers and time-outs are RequestErrors, so no
// caller ever keeps an error page. Dropping the routine early aborts the request.
//
// Bodies and header values never reach the log: they may carry e-mail addresses and tokens. A
// request with headers of its caller (every POST, and every call that sends a token) follows
// redirects only within its own scheme, host and port, so a token never leaves for another host
// or over a plain connection.
#include "engine/net/RequestLimits.h"
#include "engine/routine/Routine.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {
class WebRequest;
}

namespace game {

/// Text pairs kept in the order they were added (headers, query parameters).
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// Builds and runs the web requests of the online clients.
class HttpClient {
public:
    /// Idle time-out of every request: this long without a byte moving fails it with "Timeout".
    static constexpr double IDLE_TIMEOUT_SECONDS = 30.0;
    /// The idle time-out in use (tests shorten it).
    static inline double idleTimeoutSeconds = IDLE_TIMEOUT_SECONDS;

    /// `url`, then "?" and the pairs as key=value joined by "&" when `queries` is given; values are
    /// escaped as RFC 3986 data (keys as given).
    static std::string BuildUrl(const std::string& url, const std::optional<TextPairs>& queries);
    /// The record as compact JSON in 7-bit ASCII: every character beyond ASCII becomes \uXXXX
    /// (a surrogate pair past the basic plane).
    static std::string ToAsciiJson(const nlohmann::ordered_json& data);
    /// The final report of a finished request (RawResponse for 2xx, else RequestError).
    static std::any Outcome(const engine::net::WebRequest& request);

    /// GET with headers and a query; `kind` sets its deadline and size cap. With `downloadPath` the
    /// body goes to that file (written through a temporary, in place only when complete and, with
    /// `check`, only when the check passes it: see WebRequest::SetDownloadCheck).
    engine::Routine Get(std::string url, TextPairs headers = {},
                        std::optional<TextPairs> queries = std::nullopt,
                        engine::net::RequestKind kind = engine::net::RequestKind::Backend,
                        std::filesystem::path downloadPath = {},
                        std::function<bool(const std::filesystem::path&)> check = {}) const;
    /// POST of the record as ASCII JSON with "Content-Type: application/json" (over any caller
    /// header of that name). Reports no progress, only RequestInFlight until it ends.
    engine::Routine Post(std::string url, nlohmann::ordered_json data, TextPairs headers = {}) const;
    /// Post of a record that writes itself (`ToJson()`).
    template <class T>
    engine::Routine PostJson(std::string url, const T& record, TextPairs headers = {}) const {
        return Post(std::move(url), record.ToJson(), std::move(headers));
    }
    /// PUT of the record as JSON (UTF-8), with no content type of its own.
    engine::Routine Put(std::string url, nlohmann::ordered_json data, TextPairs headers = {}) const;
};

} // namespace game
