#pragma once
// Downloads a file to a path of the caller's choosing in the data folder; the file itself is the
// cache. A download is written beside the target and put in place only when it is a complete,
// non-empty 2xx answer, so a failure keeps the old file. One download runs per path: a second one
// for the same path waits for the first.
//
// Reports of the routine form: RequestProgress while the answer arrives, then one RawResponse
// (the body stays in the file: `byteCount` gives its size) or one RequestError.
#include "engine/net/RequestLimits.h"
#include "game/online/backend/BackendClientBase.h"

#include <filesystem>
#include <functional>
#include <string>

namespace game {

/// The file download client.
class AssetClient : public BackendClientBase {
public:
    using BackendClientBase::BackendClientBase;
    /// Routine form. With `allowToCache` an existing file is the answer and nothing is fetched.
    /// A `check` sees the complete download before it is put in place (HttpClient::Get).
    engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache,
                             engine::net::RequestKind kind = engine::net::RequestKind::Bundle,
                             std::function<bool(const std::filesystem::path&)> check = {});
    /// Callback form: starts on the owner and returns at once; exactly one of onSuccess and
    /// onFailed runs (onFailed may be none, as may onProgress).
    void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void()> onSuccess,
                  std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache,
                  engine::net::RequestKind kind = engine::net::RequestKind::Catalogue);
    /// The address without its query, for logs (a query may carry a signature).
    static std::string UrlForLog(const std::string& url);
    /// True while a download to that path is running.
    static bool IsDownloading(const std::string& absoluteLocalFilePath);
};

} // namespace game
