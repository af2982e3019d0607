#pragma once
// Downloads content bundles to a path made from their address, records when each was stored,
// treats a copy as stale after "NHEXSONG" hours, and opens the file as a bundle. A downloaded
// file that does not open is deleted, and its time is recorded only once it has opened.
#include "game/online/backend/AssetClient.h"

#include <string>

namespace game {

/// The bundle download client.
class FileDownloaderClient : public AssetClient {
public:
    using AssetClient::AssetClient;
    /// Reports progress, then a LoadedBundleResult (a fresh cached copy or a completed download
    /// that opened) or a RequestError.
    engine::Routine DownloadBundle(std::string fileUrl, bool allowToCache);
    /// True when the copy is fresh, `allowToCache` is set and the file exists.
    bool IsCached(const std::string& fileUrl, bool allowToCache) const;
    /// Deletes the cached file; true for an empty address or a deleted file.
    bool DeleteCachedFile(const std::string& fileUrl) const;
    /// The data folder + "/" + host (":" as "_") + the address's path; empty when the address is
    /// not http(s) or a path segment is not made of [A-Za-z0-9_.-] (or is "..").
    static std::string GetLocalPath(const std::string& fileUrl);
};

} // namespace game
