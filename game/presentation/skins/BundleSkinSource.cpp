/*
 * Steps the downloader's routine by hand and turns the values it reports into the fields of a
 * SkinLoad: progress while it runs, then the skin's JSON text or the failed flag. The cache check,
 * the download and the deletion go through the same downloader client and name the bundle by its
 * url; the skin's name serves only to pick the entry.
 */
#include "game/presentation/skins/BundleSkinSource.h"

#include "engine/debug/Log.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/ObjectSources.h"

#include <any>

namespace game {

bool BundleSkinSource::IsAvailable(const std::string& url, const std::string& /*name*/) const {
    return ApplicationClient::Instance()->GetFileDownloaderClient().IsCached(url, true);
}

engine::Routine BundleSkinSource::Load(std::string url, std::string name, SkinLoad& out) {
    engine::Routine download =
        ApplicationClient::Instance()->GetFileDownloaderClient().DownloadBundle(url, true);
    while (download.Step()) {
        const std::any& value = download.Current();
        if (const auto* loaded = std::any_cast<LoadedBundleResult>(&value)) {
            if (loaded->bundle) {
                for (const std::string& entry : loaded->bundle->GetAllAssetNames()) {
                    if (!MatchesObjectName(entry, name)) continue;
                    out.json = loaded->bundle->ReadText(entry);
                    break;
                }
                // The bundle stays mounted: the skin's pictures are read from it when it is shown.
            }
            // Progress becomes 1 even when the bundle is null or holds no matching entry; the
            // failed flag tells those cases apart.
            out.progress = 1;
            if (!out.loaded()) {
                ENGINE_LOG_WARN("skins: no '{}' in the bundle at {}", name, AssetClient::UrlForLog(url));
                out.failed = true;
            }
            co_return;
        }
        if (const auto* step = std::any_cast<RequestProgress>(&value)) out.progress = step->progress;
        if (std::any_cast<RequestError>(&value)) {
            out.failed = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // Reached when the download ends with neither a result nor an error: it counts as failed
    // unless `out` already holds data.
    out.failed = !out.loaded();
}

void BundleSkinSource::Delete(const std::string& url) {
    ApplicationClient::Instance()->GetFileDownloaderClient().DeleteCachedFile(url);
}

} // namespace game
