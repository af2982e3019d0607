/*
 * Keeps one record per bundle file and hands the same live bundle to whoever asks for that path.
 * The synchronous open, the worker open and Adopt all search the records first and end in
 * Register, which notes the scene that was active. Unpacked copies live under ".mounted": numbered
 * folders serve a single run, and folders below "kept" are found again by later runs. The list of
 * files being opened keeps two unpackings out of one kept folder. The scene hooks decide when a
 * bundle is unloaded, and Awake sweeps out folders that no longer serve.
 */
#include "game/online/delivery/AssetBundleCenter.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "game/core/stores/FileStore.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace game {
namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal is given no end for b. The casts are needed
    // because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Clears a file's opening mark however the routine that set it ends, dropped ones included.
struct OpeningMark {
    std::shared_ptr<std::vector<std::string>> opening;
    std::string path;
    ~OpeningMark() {
        auto it = std::find(opening->begin(), opening->end(), path);
        if (it != opening->end()) opening->erase(it);
    }
};

std::string ActiveSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
}
} // namespace

// The counter keeps two opens of one file name apart: the third call for "a.bundle" gives
// "3-a.bundle". It starts again with each run, which works because Awake clears the numbered
// folders.
std::filesystem::path AssetBundleCenter::NextMountFolder(const std::filesystem::path& file) {
    return engine::store::DataFolder::Root() / ".mounted" /
           (std::to_string(++mountCounter_) + "-" + file.filename().string());
}

std::filesystem::path AssetBundleCenter::KeptMountFolder(const std::string& absoluteLocalAssetPath) {
    // Named by the whole path: two files of one name in different folders keep apart.
    std::uint64_t hash = 1469598103934665603ull;
    // The product wraps in unsigned 64-bit arithmetic, which is well defined. The result depends
    // on the path alone, so a later run gets the same folder; with a changed formula the copies
    // kept so far would no longer be found.
    for (unsigned char c : absoluteLocalAssetPath) hash = (hash ^ c) * 1099511628211ull;
    return engine::store::DataFolder::Root() / ".mounted" / "kept" /
           (fmt::format("{:016x}-", hash) +
            std::filesystem::path(absoluteLocalAssetPath).filename().string());
}

// Only the worker open marks a path, from its push until its OpeningMark goes; the synchronous
// open reads the mark but sets none.
bool AssetBundleCenter::IsOpening(const std::string& path) const {
    return std::find(opening_->begin(), opening_->end(), path) != opening_->end();
}

void AssetBundleCenter::Register(const std::string& path,
                                 const std::shared_ptr<engine::res::ContentBundle>& bundle, bool keepLoaded) {
    // A record whose bundle is no longer loaded is filled again instead of doubled. Only its
    // bundle changes; scene, keepLoaded and sceneReloaded stay as first recorded.
    auto it = std::find_if(bundleRecords_.begin(), bundleRecords_.end(),
                           [&](const LoadedBundleRecord& r) { return r.path == path; });
    if (it != bundleRecords_.end()) {
        it->bundle = bundle;
    } else {
        bundleRecords_.push_back({path, bundle, keepLoaded, ActiveSceneName(), false});
    }
}

std::shared_ptr<engine::res::ContentBundle>
AssetBundleCenter::LoadLocalAssetBundle(const std::string& absoluteLocalAssetPath, bool keepLoaded) {
    // A live record answers at once, and the keepLoaded of this call is then not looked at.
    for (const auto& record : bundleRecords_)
        if (record.path == absoluteLocalAssetPath && record.IsLive()) return record.bundle;
    auto file = FileStore::ResolveInDataFolder(absoluteLocalAssetPath);
    if (!file) return nullptr;
    // The kept folder is busy while a worker unpacks into it: this open takes a folder of its own.
    auto bundle = IsOpening(absoluteLocalAssetPath)
                      ? engine::res::ContentBundle::Open(*file, NextMountFolder(*file))
                      : engine::res::ContentBundle::Open(*file, KeptMountFolder(absoluteLocalAssetPath),
                                                         engine::res::UnpackedCopy::Keep);
    if (bundle) Register(absoluteLocalAssetPath, bundle, keepLoaded);
    return bundle;
}

// The path is taken by value because the routine runs on after the call has returned. When nothing
// can be opened, `*result` is not written and keeps what the caller put there.
engine::Routine AssetBundleCenter::LoadLocalAssetBundleAsync(
    std::string absoluteLocalAssetPath, bool keepLoaded,
    std::shared_ptr<std::shared_ptr<engine::res::ContentBundle>> result) {
    // Searches the records afresh at each use: other calls may change them while this routine is
    // suspended, so nothing that points into the vector is kept across a co_await.
    auto live = [this, &absoluteLocalAssetPath]() -> std::shared_ptr<engine::res::ContentBundle> {
        for (const auto& record : bundleRecords_)
            if (record.path == absoluteLocalAssetPath && record.IsLive()) return record.bundle;
        return nullptr;
    };
    // One worker per file at a time: a second open waits for the first and takes its bundle.
    while (IsOpening(absoluteLocalAssetPath)) co_await engine::NextFrame{};
    if (auto bundle = live()) {
        *result = bundle;
        co_return;
    }
    // A waiter also gets here when the first open failed; it then tries the file itself.
    auto file = FileStore::ResolveInDataFolder(absoluteLocalAssetPath);
    if (!file) co_return;
    // Between the end of the waiting loop and this push nothing suspends, so two waiters cannot
    // both pass. A co_await put in between would let two workers unpack into one folder.
    opening_->push_back(absoluteLocalAssetPath);
    OpeningMark mark{opening_, absoluteLocalAssetPath};
    auto opening = engine::res::ContentBundle::OpenAsync(*file, KeptMountFolder(absoluteLocalAssetPath),
                                                         engine::res::UnpackedCopy::Keep);
    while (!opening->IsDone()) co_await engine::NextFrame{};
    auto bundle = opening->Take();
    if (!bundle) co_return;
    // Another call may have opened the same file meanwhile: one bundle per file.
    if (auto other = live()) {
        // A synchronous open or Adopt got there first, and its bundle may already be in use; the
        // one opened here is given up.
        bundle->Unload(false);
        *result = other;
        co_return;
    }
    Register(absoluteLocalAssetPath, bundle, keepLoaded);
    *result = bundle;
}

std::shared_ptr<engine::res::ContentBundle>
AssetBundleCenter::Adopt(const std::string& absoluteLocalAssetPath,
                         std::shared_ptr<engine::res::ContentBundle> unpacked, bool keepLoaded) {
    // The search precedes the null test, so a live bundle is returned even when `unpacked` is
    // null, and it precedes Mount, so a file already live is not mounted a second time.
    for (const auto& record : bundleRecords_)
        if (record.path == absoluteLocalAssetPath && record.IsLive()) return record.bundle;
    if (!unpacked) return nullptr;
    unpacked->Mount();
    Register(absoluteLocalAssetPath, unpacked, keepLoaded);
    return unpacked;
}

void AssetBundleCenter::Awake() {
    // A duplicate must stop here: the sweep below would remove folders that the first instance's
    // bundles are mounted from.
    if (!EnsureSingleInstance()) return;
    namespace fs = std::filesystem;
    const fs::path mounted = engine::store::DataFolder::Root() / ".mounted";
    const fs::path kept = mounted / "kept";
    // What a previous run unpacked goes, but for complete kept copies of bundle files still there.
    std::vector<fs::path> stale;
    std::vector<std::string> wanted;
    // With an error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(mounted, ec))
        if (entry.path() != kept) stale.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(kept, ec)) {
        auto source = engine::res::ContentBundle::KeptCopySource(entry.path());
        std::error_code missing;
        if (source && fs::is_regular_file(*source, missing)) {
            // A kept folder and its stamp stay or go together: "kept/x" brings "kept/x.stamp"
            // along. Directory order is unspecified and the stamp may be listed first, hence a
            // second pass to pick out the rest.
            wanted.push_back(entry.path().string());
            wanted.push_back(entry.path().string() + ".stamp");
        }
    }
    for (const auto& entry : fs::directory_iterator(kept, ec))
        if (std::find(wanted.begin(), wanted.end(), entry.path().string()) == wanted.end())
            stale.push_back(entry.path());
    // Removal waits until the listings are finished, so that no folder changes while it is being
    // iterated.
    for (const fs::path& path : stale) fs::remove_all(path, ec);
}

void AssetBundleCenter::OnEnable() {
    // Drops hooks still in place, so that enabling twice does not handle each scene event twice.
    OnDisable();
    loadedHook_ = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene* scene, engine::LoadSceneMode) { OnSceneLoaded(scene ? scene->name() : ""); });
    unloadedHook_ = engine::SceneManager::sceneUnloaded().Connect(
        [this](const std::string& name) { OnSceneUnloaded(name); });
}

void AssetBundleCenter::OnDisable() {
    if (loadedHook_) engine::SceneManager::sceneLoaded().Disconnect(loadedHook_);
    if (unloadedHook_) engine::SceneManager::sceneUnloaded().Disconnect(unloadedHook_);
    // Zero stands for "not connected", which makes a repeated OnDisable harmless.
    loadedHook_ = unloadedHook_ = 0;
}

void AssetBundleCenter::OnSceneLoaded(const std::string& sceneName) {
    ENGINE_LOG_DEBUG("SCENE LOADED: {}", sceneName);
    // Example: a bundle opened in scene S has the flag unset, so the first unload of S spares it.
    // Loading S again sets the flag here, and the next unload of S takes the bundle.
    for (auto& record : bundleRecords_)
        if (record.sceneName == sceneName) record.sceneReloaded = true;
}

void AssetBundleCenter::OnSceneUnloaded(const std::string& sceneName) {
    ENGINE_LOG_DEBUG("SCENE UNLOADED: {}", sceneName);
    for (auto& record : bundleRecords_) {
        if (!record.keepLoaded && record.sceneReloaded && record.IsLive() &&
            EqualsIgnoringCase(record.sceneName, sceneName))
            record.bundle->Unload(true);
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration. Records of
    // bundles unloaded elsewhere go too, even those marked keepLoaded.
    std::erase_if(bundleRecords_, [](const LoadedBundleRecord& r) { return !r.IsLive(); });
}

} // namespace game
