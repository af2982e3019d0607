/*
 * Fetches a file as a routine and offers the same work as a call with callbacks. The routine
 * resolves the path, waits its turn on it, answers from an existing file if allowed, and otherwise
 * lets the request write a staging file that is renamed over the target. Progress is passed on
 * until one final report ends the routine. The callback form drives that routine on the owner
 * component and turns its final report into a callback. Both forms share one process-wide set of
 * busy paths.
 */
#include "game/online/backend/AssetClient.h"

#include "engine/debug/Log.h"
#include "game/core/stores/FileStore.h"
#include "game/online/backend/RequestReports.h"

#include <filesystem>
#include <set>

namespace game {
namespace fs = std::filesystem;

namespace {
// Static, so the one-download-per-path rule holds across all client objects, not just within one.
std::set<std::string>& InFlight() {
    static std::set<std::string> paths;
    return paths;
}

// Frees the path when the routine ends or is dropped.
struct PathClaim {
    std::string path;
    ~PathClaim() {
        if (!path.empty()) InFlight().erase(path);
    }
};
} // namespace

// With neither mark present the search gives npos and substr keeps the whole text; "a/b.zip?x=1"
// becomes "a/b.zip".
std::string AssetClient::UrlForLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

// The text is compared with the resolved paths that the routine inserts, so pass the path in that
// form.
bool AssetClient::IsDownloading(const std::string& absoluteLocalFilePath) {
    return InFlight().contains(absoluteLocalFilePath);
}

engine::Routine AssetClient::Download(std::string fileUrl, std::string absoluteLocalFilePath,
                                      bool allowToCache, engine::net::RequestKind kind,
                                      std::function<bool(const std::filesystem::path&)> check) {
    ENGINE_LOG_INFO("START TO DOWNLOAD FILE: {}, {}", UrlForLog(fileUrl), absoluteLocalFilePath);
    auto target = FileStore::ResolveInDataFolder(absoluteLocalFilePath);
    if (!target || fileUrl.empty()) {
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = RequestError{"Refused download path"};
            co_yield report;
        }
        co_return;
    }
    const std::string key = target->string();
    while (InFlight().contains(key)) co_yield RequestProgress{0};
    // Nothing suspends between the last test of the wait loop and the insert, so two waiting
    // routines cannot both take the path. The claim is declared before the request and so is
    // destroyed after it: the path is freed only once the request is gone.
    PathClaim claim{key};
    InFlight().insert(key);

    std::error_code ec;
    // Tested after the wait, so a caller that queued behind another download can be answered by
    // the file that one has just put in place.
    if (allowToCache && fs::is_regular_file(*target, ec)) {
        const auto size = fs::file_size(*target, ec);
        // Whole-number division: 1500000 bytes are logged as 1 MB, and anything under 1048576 as
        // 0.
        ENGINE_LOG_INFO("LOAD FILE FROM CACHE: size :  {} MB{}", size / 1048576, key);
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = RawResponse{{}, {}, 200, size};
            co_yield report;
        }
        co_return;
    }
    // Staged beside the target: only a complete, non-empty answer replaces what is there.
    const fs::path staging = key + ".download";
    engine::Routine get = http().Get(fileUrl, {}, std::nullopt, kind, staging, std::move(check));
    while (get.Step()) {
        const std::any& value = get.Current();
        if (const auto* response = std::any_cast<RawResponse>(&value)) {
            if (response->byteCount == 0) {
                fs::remove(staging, ec);
                ENGINE_LOG_ERROR("Empty downloaded file: {}", UrlForLog(fileUrl));
                {
                    // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                    auto report = RequestError{"Empty downloaded file!", response->status};
                    co_yield report;
                }
                co_return;
            }
            // The staging name lies in the target's own folder, so the rename need not cross file
            // systems and replaces an old file in one step.
            fs::rename(staging, *target, ec);
            if (ec) {
                fs::remove(staging, ec);
                ENGINE_LOG_ERROR("download: cannot put {} in place", key);
                {
                    // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                    auto report = RequestError{"Cannot write downloaded file", response->status};
                    co_yield report;
                }
                co_return;
            }
            ENGINE_LOG_INFO("Downloaded file: {} MB", response->byteCount / 1048576);
            ENGINE_LOG_INFO("WRITE FILE TO: {}", key);
            co_yield *response;
            co_return;
        }
        if (const auto* error = std::any_cast<RequestError>(&value)) {
            fs::remove(staging, ec);
            ENGINE_LOG_ERROR("download of {} failed: {} (status {})", UrlForLog(fileUrl), error->message,
                             error->status);
            co_yield *error;
            co_return;
        }
        co_yield value;
    }
}

void AssetClient::Download(std::string fileUrl, std::string absoluteLocalFilePath,
                           std::function<void()> onSuccess, std::function<void()> onFailed,
                           std::function<void(float)> onProgress, bool allowToCache,
                           engine::net::RequestKind kind) {
    engine::Component* host = owner();
    if (!host) {
        if (onFailed) onFailed();
        return;
    }
    // The lambda captures nothing and takes everything as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would die with the lambda object when this
    // method returns.
    auto run = [](AssetClient* self, std::string url, std::string path, std::function<void()> ok,
                  std::function<void()> failed, std::function<void(float)> progress, bool cache,
                  engine::net::RequestKind k) -> engine::Routine {
        engine::Routine download = self->Download(std::move(url), std::move(path), cache, k);
        while (download.Step()) {
            const std::any& value = download.Current();
            if (std::any_cast<RawResponse>(&value)) {
                if (ok) ok();
                co_return;
            }
            if (std::any_cast<RequestError>(&value)) {
                if (failed) failed();
                co_return;
            }
            if (const auto* p = std::any_cast<RequestProgress>(&value); p && progress) progress(p->progress);
            co_await engine::NextFrame{};
        }
        // Reached only if the routine ends without a final report; the caller still gets its one
        // callback.
        if (failed) failed();
    };
    host->StartCoroutine(run(this, std::move(fileUrl), std::move(absoluteLocalFilePath), std::move(onSuccess),
                             std::move(onFailed), std::move(onProgress), allowToCache, kind));
}

} // namespace game
