#pragma once
// Places an object can be loaded from: the packaged resources, an asset pack, or a bundle
// downloaded from an address. Each source's load routine ends in exactly one report
// (LoadedObjectResult or LoadObjectFailed) and one of its callbacks.
#include "engine/core/GameObject.h"
#include "engine/res/ContentBundle.h"
#include "engine/res/Template.h"
#include "engine/routine/Routine.h"
#include "game/online/delivery/ObjectLoadReports.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// What a successful load hands over: the loaded object (a template's root; callers copy it).
using ObjectCallback = std::function<void(engine::GameObject*)>;
using FailCallback = std::function<void()>;

/// A place an object can be found.
class ObjectSource {
public:
    virtual ~ObjectSource() = default;
    /// Loads the object; either callback may be none.
    virtual engine::Routine Load(ObjectCallback onSuccess, FailCallback onFailed) = 0;
};

/// The asset-pack switches (configuration; both off by default).
struct AssetPackSourceConfig {
    static inline int ASSET_PACK_SOURCE_ENABLE = 0;
    static inline int ASSET_PACK_SOURCE_NO_RESULT = 0;
};

/// True when the asset name holds the object name, ignoring case.
bool MatchesObjectName(std::string_view assetName, std::string_view objectName);
/// The first entry of the bundle that matches, loaded as a template; none when nothing matches.
std::shared_ptr<engine::res::Template> LoadMatchingTemplate(const engine::res::ContentBundle& bundle,
                                                            std::string_view objectName);

/// The packaged resource at a path.
class PackagedObjectSource : public ObjectSource {
public:
    explicit PackagedObjectSource(std::string resourcePath) : resourcePath(std::move(resourcePath)) {}
    engine::Routine Load(ObjectCallback onSuccess, FailCallback onFailed) override;
    std::string resourcePath;
};

/// The first matching asset of an asset pack.
class AssetPackObjectSource : public ObjectSource {
public:
    AssetPackObjectSource(std::string objectName, std::string packName)
        : objectName(std::move(objectName)), packName(std::move(packName)) {}
    engine::Routine Load(ObjectCallback onSuccess, FailCallback onFailed) override;
    /// Both names set, the switch on, and the pack on the device.
    static bool IsBundleAvailable(const std::string& objectName, const std::string& packName);
    std::string objectName;
    std::string packName;
};

/// The first matching asset of a bundle downloaded from an address (cached copies allowed).
class DownloadedFileObjectSource : public ObjectSource {
public:
    DownloadedFileObjectSource(std::string fileUrl, std::string objectName)
        : fileUrl(std::move(fileUrl)), objectName(std::move(objectName)) {}
    engine::Routine Load(ObjectCallback onSuccess, FailCallback onFailed) override;
    /// The typed load of a data asset (a skin collection): the first matching asset's text, the
    /// value of the LoadedObjectResult it reports (or LoadObjectFailed).
    engine::Routine LoadText(std::function<void(const std::string&)> onSuccess, FailCallback onFailed);
    /// The bundle is downloaded and fresh.
    bool IsAvailable() const;
    std::string fileUrl;
    std::string objectName;
    std::shared_ptr<engine::res::ContentBundle> loadedBundle;

private:
    /// Downloads the bundle (a fresh cached copy will do) and reports what `take` makes of it,
    /// passing the download's other reports on.
    engine::Routine FromBundle(std::function<std::any(const engine::res::ContentBundle&)> take,
                               FailCallback onFailed);
};

} // namespace game
