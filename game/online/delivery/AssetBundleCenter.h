#pragma once
// The registry of bundles opened from files of the data folder: each file is opened once while
// its bundle is loaded, and a bundle goes again when the scene it was opened in is unloaded a
// second time (the first unload is the one that leaves the scene it was opened in), unless it is
// kept loaded. The unpacked copy of a file outlives its bundle, and the run: a song played again
// mounts it as it is instead of unpacking the file at every play. Main thread only.
#include "engine/res/ContentBundle.h"
#include "engine/routine/Routine.h"
#include "game/core/objects/Singleton.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// One opened bundle file.
struct LoadedBundleRecord {
    std::string path;
    std::shared_ptr<engine::res::ContentBundle> bundle;
    bool keepLoaded = false;
    std::string sceneName;
    bool sceneReloaded = false;
    /// True while the bundle is present and loaded.
    bool IsLive() const { return bundle && bundle->IsLoaded(); }
};

/// Opens bundle files once and unloads them with their scene.
class AssetBundleCenter : public SingletonComponent<AssetBundleCenter> {
public:
    /// The loaded bundle of that file, opening it when needed; none (logged) when the file lies
    /// outside the data folder or cannot be opened as a bundle.
    std::shared_ptr<engine::res::ContentBundle>
    LoadLocalAssetBundle(const std::string& absoluteLocalAssetPath, bool keepLoaded);
    /// As LoadLocalAssetBundle, unpacking on a worker thread; the routine ends with `*result` set
    /// (none when the file cannot be opened).
    engine::Routine
    LoadLocalAssetBundleAsync(std::string absoluteLocalAssetPath, bool keepLoaded,
                              std::shared_ptr<std::shared_ptr<engine::res::ContentBundle>> result);
    /// A fresh folder to unpack the bundle file into (see ContentBundle::Unpack).
    std::filesystem::path NextMountFolder(const std::filesystem::path& file);
    /// The folder that keeps the unpacked copy of the bundle file at that path.
    static std::filesystem::path KeptMountFolder(const std::string& absoluteLocalAssetPath);
    /// Mounts a bundle unpacked off the main thread as the loaded bundle of that file; when that
    /// file already has a live bundle, that one is kept and returned and `unpacked` dropped.
    std::shared_ptr<engine::res::ContentBundle> Adopt(const std::string& absoluteLocalAssetPath,
                                                      std::shared_ptr<engine::res::ContentBundle> unpacked,
                                                      bool keepLoaded);
    /// The records, for inspection.
    const std::vector<LoadedBundleRecord>& bundleRecords() const { return bundleRecords_; }

    /// Clears the unpacked copies a previous run left, but for the kept copies of bundle files
    /// still in place.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Scene hooks (public for tests).
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);

private:
    void Register(const std::string& path, const std::shared_ptr<engine::res::ContentBundle>& bundle,
                  bool keepLoaded);
    bool IsOpening(const std::string& path) const;
    std::vector<LoadedBundleRecord> bundleRecords_;
    // Files being unpacked into their kept folder on a worker: no second open may use that folder.
    // Shared with the routines that mark it, which may end after the registry.
    std::shared_ptr<std::vector<std::string>> opening_ = std::make_shared<std::vector<std::string>>();
    std::uint64_t loadedHook_ = 0;
    std::uint64_t unloadedHook_ = 0;
    unsigned mountCounter_ = 0;
};

} // namespace game
