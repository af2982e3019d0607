#include "game/presentation/skins/CloudAssetLoader.h"

#include "engine/debug/Log.h"

namespace game {

namespace {
std::shared_ptr<ISkinObjectSource>& DownloadSlot() {
    static std::shared_ptr<ISkinObjectSource> source;
    return source;
}
std::shared_ptr<ISkinObjectSource>& PackSlot() {
    static std::shared_ptr<ISkinObjectSource> source;
    return source;
}
} // namespace

void CloudAssetLoader::SetDownloadSource(std::shared_ptr<ISkinObjectSource> source) {
    DownloadSlot() = std::move(source);
}

ISkinObjectSource* CloudAssetLoader::DownloadSource() {
    return DownloadSlot().get();
}

void CloudAssetLoader::SetAssetPackSource(std::shared_ptr<ISkinObjectSource> source) {
    PackSlot() = std::move(source);
}

ISkinObjectSource* CloudAssetLoader::AssetPackSource() {
    return PackSlot().get();
}

engine::Routine CloudAssetLoader::Download(std::string assetName, std::string url, SkinLoad& out,
                                           std::function<void()> onFailed) {
    if (url.empty()) co_return;
    // Held for the whole load: the source may be replaced while it runs.
    std::shared_ptr<ISkinObjectSource> source = DownloadSlot();
    if (!source || assetName.empty()) {
        ENGINE_LOG_WARN("skins: no download of '{}' from {}", assetName, url);
        out.failed = true;
        if (onFailed) onFailed();
        co_return;
    }
    co_await source->Load(url, assetName, out);
    if (!out.loaded()) {
        out.failed = true;
        if (onFailed) onFailed();
    }
}

void CloudAssetLoader::DeleteDownloadedFile(const std::string& url) {
    if (url.empty()) return;
    if (ISkinObjectSource* source = DownloadSource()) source->Delete(url);
}

} // namespace game
