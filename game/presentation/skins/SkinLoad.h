#pragma once
// What loading a skin's object or collection ends in, and the narrow interface behind which the
// places a skin can come from sit: a downloaded bundle, an asset-pack folder, or any other store
// that hands over a skin's data as the JSON text of a template or a collection.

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

/// A store of skin data, addressed by a URL (or folder) and the asset's name inside it.
class ISkinObjectSource {
public:
    virtual ~ISkinObjectSource() = default;
    /// True when `name` can be loaded from `url` without a new download.
    virtual bool IsAvailable(const std::string& url, const std::string& name) const = 0;
    /// Loads the first asset whose path contains `name` (lower case) and fills `out`.
    virtual engine::Routine Load(std::string url, std::string name, SkinLoad& out) = 0;
    /// Forgets a locally kept copy of `url`.
    virtual void Delete(const std::string& url) = 0;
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
