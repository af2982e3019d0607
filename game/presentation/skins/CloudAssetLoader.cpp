/*
 * Runs the download of one named bundle entry and copies its text into a SkinLoad, passing
 * progress on as it goes. Each failure after the empty-url check sets the failed flag first and
 * then calls `onFailed`, so the callback already finds `out` marked.
 */
#include "game/presentation/skins/CloudAssetLoader.h"

#include "engine/debug/Log.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/ObjectLoadReports.h"
#include "game/online/delivery/ObjectSources.h"

#include <any>
#include <memory>

namespace game {

engine::Routine CloudAssetLoader::Download(std::string assetName, std::string url, SkinLoad& out,
                                           std::function<void()> onFailed) {
    // Neither loaded nor failed is set here, so a caller can't wait on those two flags alone when
    // the url may be empty.
    if (url.empty()) co_return;
    if (assetName.empty()) {
        ENGINE_LOG_WARN("skins: no download of an unnamed asset from {}", AssetClient::UrlForLog(url));
        out.failed = true;
        if (onFailed) onFailed();
        co_return;
    }
    auto source = std::make_shared<DownloadedFileObjectSource>(url, assetName);
    // LoadText is used because its result carries the raw text; a skin item's load expects a
    // template from Load instead.
    engine::Routine load = source->LoadText(nullptr, nullptr);
    while (load.Step()) {
        const std::any& value = load.Current();
        if (const auto* step = std::any_cast<RequestProgress>(&value)) out.progress = step->progress;
        if (const auto* loaded = std::any_cast<LoadedObjectResult>(&value)) {
            if (const auto* text = std::any_cast<std::string>(&loaded->value)) out.json = *text;
            // Leaves the loop even when the result holds no text; the check after the loop then
            // treats it as a failure.
            break;
        }
        if (std::any_cast<LoadObjectFailed>(&value)) break;
        co_await engine::NextFrame{};
    }
    if (out.loaded()) {
        out.progress = 1;
        co_return;
    }
    out.failed = true;
    if (onFailed) onFailed();
}

void CloudAssetLoader::DeleteDownloadedFile(const std::string& url) {
    if (url.empty()) return;
    ApplicationClient::Instance()->GetFileDownloaderClient().DeleteCachedFile(url);
}

} // namespace game
