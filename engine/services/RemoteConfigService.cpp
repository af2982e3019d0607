/*
 * Loads a JSON object of settings from a file or web address and serves its members as text. Fetch
 * starts a detached routine that reads the source and hands a body or an error to Complete.
 * Complete applies and stores a good answer; otherwise it turns to the kept copy, provided nothing
 * has loaded yet. Both routes go through Apply, which replaces the whole value map or leaves it
 * untouched. A generation counter shared by Fetch, Reset and the routine lets an outdated answer
 * be recognised and dropped.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/debug/Log.h"
#include "engine/net/UrlOrigin.h"
#include "engine/net/WebRequest.h"
#include "engine/res/BoundedJson.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine::services {

namespace {

// getenv gives null for an unset variable, which std::string must not be built from; it becomes
// the empty source that Fetch treats as none.
std::string SourceFromEnvironment() {
    const char* value = std::getenv(RemoteConfigService::SOURCE_ENVIRONMENT_VARIABLE);
    return value ? std::string(value) : std::string();
}

// The size test keeps std::equal from running past the end of a shorter text. The casts matter
// because tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsHttpSource(std::string_view source) {
    return StartsWithNoCase(source, "http://") || StartsWithNoCase(source, "https://");
}

// The string "5" and the number 5 both give the text 5, and [1, 2] gives [1,2]. The replace
// handler substitutes invalid UTF-8, where the default one would make dump throw.
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService service;
    return service;
}

RemoteConfigService::RemoteConfigService()
    : source_(SourceFromEnvironment()), limits_(net::LimitsFor(net::RequestKind::RemoteConfig)) {}

void RemoteConfigService::SetLimits(const net::RequestLimits& limits) {
    limits_ = limits;
}

void RemoteConfigService::SetSource(std::string source) {
    source_ = std::move(source);
}

// fetch_ keeps its handle after the routine has ended, so the scheduler has to be asked as well.
bool RemoteConfigService::IsFetching() const {
    return fetch_ && RoutineScheduler::Instance().IsRunning(fetch_);
}

void RemoteConfigService::Fetch() {
    if (source_.empty()) {
        ENGINE_LOG_INFO("remote config: no source set ({}); running on local values",
                        SOURCE_ENVIRONMENT_VARIABLE);
        return;
    }
    if (IsFetching()) return;
    // The routine gets its own copy of the source, so SetSource during a fetch cannot change the
    // address halfway.
    fetch_ = RoutineScheduler::Instance().StartDetached(FetchRoutine(++generation_, source_));
}

Routine RemoteConfigService::FetchRoutine(std::uint64_t generation, std::string source) {
    std::optional<std::string> body;
    std::string error;
    if (IsHttpSource(source) && !net::IsSecureOrLoopback(source)) {
        // The values name the catalogue and bundle addresses and every coin amount: a plain
        // answer from elsewhere could be anyone's.
        co_await NextFrame{};
        error = "refused the source (https, or http on 127.0.0.1 or localhost only)";
    } else if (IsHttpSource(source)) {
        auto request = net::WebRequest::Get(source);
        request->SetRedirects(net::WebRequest::Redirects::SecureOrLoopback);
        // Past the deadline or the cap the fetch fails like any other, and the kept copy is used.
        request->SetLimits(limits_);
        request->Send();
        // A named awaiter: GCC 12 destroys a lambda temporary inside a co_await expression twice.
        Until requestDone{[request] { return request->isDone(); }};
        co_await requestDone;
        if (request->result() == net::WebRequestResult::Success)
            body = request->text();
        else
            error = request->error();
    } else {
        co_await NextFrame{};
        std::string why;
        body = store::ReadTextFile(source, &why);
        if (!body) error = "the file cannot be read: " + why;
    }
    // A fetch started as generation 1 finds 2 here after a Reset, and ends without touching the
    // cleared state.
    if (generation != generation_) co_return; // Reset came first
    Complete(body, error);
}

void RemoteConfigService::Complete(const std::optional<std::string>& body, const std::string& error) {
    if (body) {
        // Text is kept only after it has parsed as an object, so a bad answer never overwrites the
        // last good copy. Listeners are told last and already see the new values.
        if (Apply(*body, false)) {
            ENGINE_LOG_INFO("remote config: {} values loaded", values_.size());
            Keep(*body);
            onLoaded.Emit();
            return;
        }
        ENGINE_LOG_WARN("remote config: the answer is not a JSON object; ignored");
    } else {
        // The address stays out of the log: it may carry access tokens.
        ENGINE_LOG_WARN("remote config: fetch failed: {}", error);
    }
    // Values already loaded in this run are newer than the kept copy.
    if (!ready_) LoadKeptCopy();
}

std::optional<RemoteConfigService::Values> RemoteConfigService::ParseValues(std::string_view text,
                                                                            std::string_view source) {
    nlohmann::json answer = res::ParseBoundedJson(text, source);
    // Broken text arrives as a discarded value; arrays and bare numbers are refused too. An empty
    // object is accepted and makes the service ready with no values.
    if (answer.is_discarded() || !answer.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : answer.items())
        if (!value.is_null()) values.emplace(key, ValueText(value));
    return values;
}

bool RemoteConfigService::Apply(std::string_view text, bool fromCache) {
    // Parsing into a local first means that refused text leaves the earlier values and flags as
    // they were.
    auto values = ParseValues(text, fromCache ? "remote config (kept copy)" : "remote config");
    if (!values) return false;
    values_ = std::move(*values);
    ready_ = true;
    fromCache_ = fromCache;
    return true;
}

void RemoteConfigService::LoadKeptCopy() {
    auto path = store::DataFolder::Resolve(CACHE_FILE_NAME);
    if (!path) return;
    auto text = store::ReadTextFile(*path);
    if (!text) return; // nothing kept yet: stay not ready
    if (!Apply(*text, true)) {
        ENGINE_LOG_WARN("remote config: the kept copy is not a JSON object; ignored");
        return;
    }
    ENGINE_LOG_INFO("remote config: using the values kept from an earlier run");
    onLoaded.Emit();
}

// Stores the answer as received, so the kept copy later passes through the same parsing. A failure
// is only logged, and the loaded values stay in use.
void RemoteConfigService::Keep(std::string_view text) {
    auto path = store::DataFolder::Resolve(CACHE_FILE_NAME);
    if (!path || !store::WriteFileAtomic(*path, text))
        ENGINE_LOG_WARN("remote config: cannot keep the answer in the data folder");
}

std::optional<std::string> RemoteConfigService::GetValue(std::string_view key) const {
    if (!ready_) return std::nullopt;
    // The map's std::less<> comparator allows a lookup by string_view without building a
    // std::string.
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

// With ready_ false again, a later failed fetch may load the kept copy. Subscribers of onLoaded
// stay connected.
void RemoteConfigService::Reset() {
    if (fetch_) RoutineScheduler::Instance().Stop(fetch_);
    fetch_ = {};
    ++generation_;
    values_.clear();
    ready_ = false;
    fromCache_ = false;
    source_ = SourceFromEnvironment();
    limits_ = net::LimitsFor(net::RequestKind::RemoteConfig);
}

} // namespace engine::services
