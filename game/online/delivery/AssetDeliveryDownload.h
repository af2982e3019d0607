#pragma once
// Makes a song's map available: from the packaged resources, from a bundle downloaded from the
// song's asset address into "/bundles/" (shown on the loading screen with its progress), or from
// the asset pack named by the song's week. It keeps one current bundle, the one holding the
// current song's map; loading a map mounts its bundle, so the stage is then found by the same
// resource paths as a packaged one.
//
// Map operations run one at a time: a second call waits until the first has ended, so none can
// unload a bundle that another is still using. Every operation with callbacks ends in exactly one
// of them. Main thread only.
#include "engine/res/ContentBundle.h"
#include "engine/res/Template.h"
#include "engine/routine/Routine.h"
#include "game/core/objects/Singleton.h"
#include "game/core/records/Song.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The song-map delivery service.
class AssetDeliveryDownload : public SingletonComponent<AssetDeliveryDownload> {
public:
    using SongCallback = std::function<void()>;

    /// Makes the song's map available; afterwards ask IsLoaded or GetMap.
    engine::Routine CheckAndDownloadMap(Song song, bool autoUnloadAsset, bool unloadAllLoadedObjects);
    /// The song's stage template for the current difficulty (falling back to the plain id away
    /// from normal), or none.
    std::shared_ptr<engine::res::Template> GetMap(const Song& song) const;
    /// The template named `name` in the current bundle, or none.
    std::shared_ptr<engine::res::Template> GetMapAssetFromBunlde(const std::string& name) const;
    /// The song's bundle file exists (download songs), or its pack is on the device.
    bool IsDownloaded(const Song& song) const;
    /// The song's map can be had now.
    bool IsLoaded(const Song& song) const;
    /// For the download queue: ends with exactly one of onSuccess and onFail.
    engine::Routine DownloadMap(Song song, bool autoUnloadAsset, SongCallback onSuccess, SongCallback onFail,
                                std::function<void(float)> onProgress);
    /// Starts a pack load and returns at once; completion shows in isDone and the callbacks.
    void LoadPack(const Song& song, SongCallback successCallback, SongCallback failCallback,
                  bool autoUnloadAsset, bool unloadAllLoadedObjects);
    /// Unloads every bundle made current since the last call.
    void UnloadAllCurrentAssets();

    /// Completion flag of the running pack load.
    bool isDone = false;
    /// The bundle holding the current song's map (none once unloaded).
    std::shared_ptr<engine::res::ContentBundle> currentBundle;
    /// Every bundle made current since the last UnloadAllCurrentAssets.
    std::vector<std::shared_ptr<engine::res::ContentBundle>> loadedBundles;
    /// The song whose map is current.
    std::optional<Song> currentSong;

    /// "{0} {1}...{2}%" with the localised "Downloading map", the song name and the whole percent.
    static std::string DownloadingMapText(const Song& song, float progress);
    /// "{0}...{1}%" with the localised "Downloading data" and the whole percent of a pack.
    static std::string DownloadingDataText(float progress);

private:
    bool HasCurrentBundle() const { return currentBundle && currentBundle->IsLoaded(); }
    std::shared_ptr<engine::res::Template> LoadMapByName(const std::string& name, bool includedInBuild) const;
    bool AcceptDownloadedBundle(const Song& song, const std::string& path,
                                const std::shared_ptr<engine::res::ContentBundle>& bundle);
    void OnPackLoaded(const Song& song, const SongCallback& callback,
                      std::shared_ptr<engine::res::ContentBundle> bundle);
    void OnPackLoadFailed(const Song& song, const SongCallback& callback, const std::string& error);
    engine::Routine LoadPackRoutine(Song song, SongCallback successCallback, SongCallback failCallback);
    engine::Routine WaitTurn();
    bool busy_ = false;
};

} // namespace game
