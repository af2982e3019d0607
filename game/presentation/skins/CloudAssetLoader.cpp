#include "game/presentation/skins/CloudAssetLoader.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "game/presentation/skins/FolderSkinSource.h"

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
// The data folder's packs, made again when the data folder changes.
ISkinObjectSource* DefaultPacks() {
    static std::shared_ptr<ISkinObjectSource> source;
    static std::filesystem::path madeFor;
    const std::filesystem::path& root = engine::store::DataFolder::Root();
    if (root.empty()) return nullptr;
    if (!source || madeFor != root) {
        source = std::make_shared<FolderSkinSource>(root / CloudAssetLoader::ASSET_PACK_FOLDER);
        madeFor = root;
    }
    return source.get();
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
    // Installed packs live in the data folder unless another source was set.
    return PackSlot() ? PackSlot().get() : DefaultPacks();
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
