#pragma once
// The remote-configuration service: one JSON object of key -> value, fetched from a file or an
// HTTP(S) address that a setting names (the environment variable OSTREBAY_REMOTE_CONFIG, or
// SetSource). Without a source it never becomes ready, and the game runs on what it has.
//
// A fetch never blocks the frame: an HTTP answer arrives when the web pump completes it, and a
// file is read on a later frame, so that readers see the same "not ready yet, ready later"
// sequence as with a real network. The last good answer is kept in the data folder; when a fetch
// fails, that copy is loaded instead, so a launch without network still has the previous run's
// values. An HTTP source must be https, or http on 127.0.0.1 or localhost, and so must every
// address it redirects to; another one is refused like a failed fetch (logged, the kept copy
// used). Main thread only.

#include "engine/core/Signal.h"
#include "engine/net/RequestLimits.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

/// Process-wide source of remote configuration values.
class RemoteConfigService {
public:
    /// Environment variable read for the source when none was set in code.
    static constexpr const char* SOURCE_ENVIRONMENT_VARIABLE = "OSTREBAY_REMOTE_CONFIG";
    /// File in the data folder that keeps the last good answer.
    static constexpr std::string_view CACHE_FILE_NAME = "remote_config.json";

    /// Values by key, as GetValue gives them.
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The service.
    static RemoteConfigService& Instance();

    /// Reads an answer or the kept copy: a JSON object whose members that are not null become
    /// values. Empty (and logged) when the text is no JSON object or nests too deep.
    static std::optional<Values> ParseValues(std::string_view text, std::string_view source);

    /// Names the source: an "http://" or "https://" address, or a file path; empty for none.
    /// Takes effect at the next Fetch.
    void SetSource(std::string source);
    /// The source in use (from SetSource, else from the environment).
    const std::string& Source() const { return source_; }

    /// Replaces the deadline and size cap of HTTP fetches (LimitsFor(RequestKind::RemoteConfig) by
    /// default; Reset restores it). Takes effect at the next Fetch.
    void SetLimits(const net::RequestLimits& limits);

    /// Starts fetching from the source, unless a fetch is already running. Without a source it
    /// only logs, and the service stays as it is.
    void Fetch();
    /// True while a fetch is under way.
    bool IsFetching() const;
    /// True once a load has delivered values (a fresh answer, or the kept copy after a failure).
    bool IsReady() const { return ready_; }
    /// True when the values in use came from the kept copy rather than a fresh answer.
    bool IsFromCache() const { return fromCache_; }

    /// The value of a key as text: strings as they are, other JSON values in their compact JSON
    /// form. Empty when the key is missing, holds null, or the service is not ready.
    std::optional<std::string> GetValue(std::string_view key) const;
    /// Every key of the values in use, sorted.
    std::vector<std::string> Keys() const;

    /// Raised once after every load that delivered values.
    Signal<> onLoaded;

    /// Forgets the values and stops a running fetch; the source is read from the environment
    /// again. The kept copy on disk stays. For a fresh start within one process (tests).
    void Reset();

private:
    RemoteConfigService();
    Routine FetchRoutine(std::uint64_t generation, std::string source);
    void Complete(const std::optional<std::string>& body, const std::string& error);
    bool Apply(std::string_view text, bool fromCache);
    void LoadKeptCopy();
    void Keep(std::string_view text);

    std::string source_;
    net::RequestLimits limits_;
    Values values_;
    bool ready_ = false;
    bool fromCache_ = false;
    std::uint64_t generation_ = 0;
    RoutineHandle fetch_;
};

} // namespace engine::services
