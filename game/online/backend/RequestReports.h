#pragma once
// What a web-request routine reports while it is stepped: progress while the answer is on its way,
// then one final RawResponse or RequestError. Bundle downloads end with a LoadedBundleResult.
#include "engine/res/ContentBundle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The request is in flight; `progress` is the fraction of the answer received (0 to 1).
struct RequestProgress {
    float progress = 0;
};

/// The request completed with a 2xx answer.
struct RawResponse {
    /// The body as text (empty when it went straight to a file).
    std::string text;
    /// The body's bytes (empty when it went straight to a file).
    std::vector<std::uint8_t> bytes;
    /// The HTTP status.
    long status = 0;
    /// Bytes of body received, in memory or in the file.
    std::uint64_t byteCount = 0;
};

/// The request failed: no connection, a time-out ("Timeout"), an HTTP error status, a broken or
/// empty answer. `status` is the HTTP status when one arrived.
struct RequestError {
    std::string message;
    long status = 0;
};

/// A downloaded (or cached) bundle that opened; `bundle` is none when it could not be opened.
struct LoadedBundleResult {
    std::shared_ptr<engine::res::ContentBundle> bundle;
};

/// A request whose answer is awaited without progress reports.
struct RequestInFlight {};

} // namespace game
