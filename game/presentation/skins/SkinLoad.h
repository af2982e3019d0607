#pragma once
// What loading a skin collection ends in, and the published files of an item or collection.

#include "engine/res/Fields.h"
#include "engine/routine/Routine.h"

#include <optional>
#include <string>

namespace game {

/// The outcome of one load: the asset's JSON text when it loaded, or a failure.
struct SkinLoad {
    /// The loaded asset's text (a template tree or a collection); empty while none has loaded.
    std::optional<std::string> json;
    /// True once the load has failed (nothing more will come).
    bool failed = false;
    /// Share of a download done so far (0 to 1); stays 0 for a load that downloads nothing.
    float progress = 0;

    /// True when it loaded.
    bool loaded() const { return json.has_value(); }
};

/// One published file of an item or collection (kept with the assets; not read while playing).
struct CloudAssetItem {
    static constexpr const char* Main_AssetFile = "Main_AssetFile";
    static constexpr const char* MainMeta_AssetFile = "MainMeta_AssetFile";
    std::string propertyName;
    std::string downloadUrl;
    std::string assetFilePath;

    static void describe(engine::res::Fields<CloudAssetItem>& f) {
        f.Field("propertyName", &CloudAssetItem::propertyName)
            .Field("downloadUrl", &CloudAssetItem::downloadUrl)
            .Field("assetFilePath", &CloudAssetItem::assetFilePath);
    }
};

} // namespace game
