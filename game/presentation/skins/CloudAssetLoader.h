#pragma once
// Downloads of skins and skin collections. The download itself is done by a source set from above
// (the online content's object loader); until one is set every download fails, and the packaged
// collections and items stay in use. A second source serves asset packs from a folder.

#include "game/presentation/skins/SkinLoad.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// Skin downloads.
class CloudAssetLoader {
public:
    /// The data folder's sub-folder that asset packs are installed in (one folder per pack).
    static constexpr const char* ASSET_PACK_FOLDER = "assetpacks";
    /// Sets the download source (null: downloads fail).
    static void SetDownloadSource(std::shared_ptr<ISkinObjectSource> source);
    /// The download source, or null.
    static ISkinObjectSource* DownloadSource();
    /// Sets the asset-pack source (null: no asset packs).
    static void SetAssetPackSource(std::shared_ptr<ISkinObjectSource> source);
    /// The asset-pack source: the one set, else the data folder's asset packs (null without a
    /// data folder).
    static ISkinObjectSource* AssetPackSource();

    /// Loads `assetName` from the bundle at `url` into `out`. An empty url ends at once and leaves
    /// `out` untouched; a failed download (or none possible) marks it failed and calls `onFailed`.
    static engine::Routine Download(std::string assetName, std::string url, SkinLoad& out,
                                    std::function<void()> onFailed = {});
    /// Forgets the locally kept file of `url` (nothing for an empty url).
    static void DeleteDownloadedFile(const std::string& url);
};

} // namespace game
