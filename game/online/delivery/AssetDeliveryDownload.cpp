// AssetDeliveryDownload
//   Maps        GetMap, GetMapAssetFromBunlde, LoadMapByName, IsDownloaded, IsLoaded
//   Delivery    CheckAndDownloadMap, DownloadMap, AcceptDownloadedBundle
//   Packs       LoadPack, LoadPackRoutine, OnPackLoaded, OnPackLoadFailed, UnloadAllCurrentAssets

#include "game/online/delivery/AssetDeliveryDownload.h"

#include "engine/debug/Log.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/text/TextTranslator.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/AssetBundleCenter.h"
#include "game/online/delivery/AssetPackService.h"
#include "game/online/delivery/DownloadProgressOverlay.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"

#include <fmt/format.h>

namespace game {
namespace {
// Without a LevelController the difficulty counts as normal, so the map is looked up by the bare
// song id.
GameDifficulty CurrentDifficulty() {
    LevelController* level = LevelController::ins();
    return level ? level->gameDifficultMode : GameDifficulty::normal;
}

std::string Localised(std::string_view english) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english);
}

// Clears the busy mark however the routine ends, dropped ones included.
struct TurnGuard {
    // Points into the AssetDeliveryDownload itself, which must therefore outlive the routine
    // holding the guard. A mark left set would keep WaitTurn waiting for ever.
    bool* busy;
    ~TurnGuard() { *busy = false; }
};
} // namespace

// ---------------------------------------------------------------------------------------------
// Maps

std::string AssetDeliveryDownload::DownloadingMapText(const Song& song, float progress) {
    // The cast cuts the fraction off instead of rounding: 0.996 shows as 99%, and 100% appears
    // only at the very end.
    return fmt::format("{0} {1}...{2}%", Localised("Downloading map"), song.songName,
                       static_cast<int>(progress * 100));
}

std::string AssetDeliveryDownload::DownloadingDataText(float progress) {
    // The division is between integers, so this shows whole percents too: 0.1234 becomes 1234 and
    // then 12.
    return fmt::format("{0}...{1}%", Localised("Downloading data"), static_cast<int>(progress * 10000) / 100);
}

std::shared_ptr<engine::res::Template>
AssetDeliveryDownload::GetMapAssetFromBunlde(const std::string& name) const {
    if (!HasCurrentBundle() || name.empty()) return nullptr;
    // The closing dot makes the name match in full: "maps/12." does not accept "maps/123.x". The
    // test comes first so that a name the current bundle lacks is not looked up through MapData.
    if (!currentBundle->HasAssetStartingWith("maps/" + name + ".")) return nullptr;
    return MapData::LoadTemplate(name);
}

std::shared_ptr<engine::res::Template> AssetDeliveryDownload::LoadMapByName(const std::string& name,
                                                                            bool includedInBuild) const {
    // A song in the build is loaded whatever bundle is current; any other song gives null unless
    // the current bundle holds the map.
    return includedInBuild ? MapData::LoadTemplate(name) : GetMapAssetFromBunlde(name);
}

std::shared_ptr<engine::res::Template> AssetDeliveryDownload::GetMap(const Song& song) const {
    const GameDifficulty difficulty = CurrentDifficulty();
    // At normal difficulty the id is the whole name. Otherwise id plus difficulty text is tried
    // first and the bare id second; null means that neither is at hand.
    if (difficulty == GameDifficulty::normal) return LoadMapByName(song.id, song.isIncludeInBuild);
    // Most songs share one stage across difficulties: the id alone is the usual case, not a fault.
    const std::string own = song.id + std::string(DifficultyText(difficulty));
    // A packaged song is asked for its own variant only when that template exists. For other songs
    // GetMapAssetFromBunlde makes the equivalent test.
    if (!song.isIncludeInBuild || MapData::HasTemplate(own))
        if (auto map = LoadMapByName(own, song.isIncludeInBuild)) return map;
    return LoadMapByName(song.id, song.isIncludeInBuild);
}

bool AssetDeliveryDownload::IsDownloaded(const Song& song) const {
    const GameDifficulty difficulty = CurrentDifficulty();
    // Looks only at whether the file is there, not at what it holds; the contents are checked when
    // the bundle is accepted.
    if (song.NeedToDownloadAsset(difficulty))
        return PlayerDataSections::Instance().GetFileDataSection().FileExists(
            song.GetLocalAssetPath(difficulty));
    // Packs are kept per week, so all songs with one weekId get the same answer.
    return AssetPackService::Instance().IsDownloaded(song.weekId);
}

// Stricter than IsDownloaded: the song must also be the current one. For a song with a file of its
// own, deleting that file makes this false even while its bundle is still mounted.
bool AssetDeliveryDownload::IsLoaded(const Song& song) const {
    if (song.isIncludeInBuild) return true;
    const GameDifficulty difficulty = CurrentDifficulty();
    if (song.NeedToDownloadAsset(difficulty)) {
        // The file alone is not enough: it must be the mounted current bundle of this song.
        return HasCurrentBundle() && currentSong && currentSong->id == song.id &&
               PlayerDataSections::Instance().GetFileDataSection().FileExists(
                   song.GetLocalAssetPath(difficulty));
    }
    return HasCurrentBundle() && currentSong && currentSong->id == song.id;
}

// ---------------------------------------------------------------------------------------------
// Delivery

engine::Routine AssetDeliveryDownload::WaitTurn() {
    while (busy_) co_await engine::NextFrame{};
}

bool AssetDeliveryDownload::AcceptDownloadedBundle(
    const Song& song, const std::string& path, const std::shared_ptr<engine::res::ContentBundle>& bundle) {
    // The prefix has no closing dot, so a bundle that holds only a difficulty variant, named by id
    // plus difficulty text, is accepted too.
    if (bundle && bundle->HasAssetStartingWith("maps/" + song.id)) {
        // No callback is passed on: DownloadMap reports the success itself and would otherwise do
        // so twice.
        OnPackLoaded(song, nullptr, bundle);
        return true;
    }
    // A file that does not open, or holds another map, must not be taken from the cache again.
    ENGINE_LOG_WARN("the bundle of {} does not hold its map; deleted", song.id);
    // Unloaded before the file is deleted, so that no bundle stays mounted from a file that is
    // gone.
    if (bundle) bundle->Unload(true);
    PlayerDataSections::Instance().GetFileDataSection().DeleteFile(path);
    return false;
}

engine::Routine AssetDeliveryDownload::CheckAndDownloadMap(Song song, bool autoUnloadAsset,
                                                           bool unloadAllLoadedObjects) {
    co_await WaitTurn();
    // isDone, currentSong and currentBundle are shared with DownloadMap. The turn lasts until this
    // routine ends, waiting for a pack included, so that neither routine takes the other's result
    // for its own.
    busy_ = true;
    TurnGuard guard{&busy_};
    ENGINE_LOG_DEBUG("CheckAndDownloadMap : last  song id : {} song id : {} current asset : {}",
                     currentSong ? currentSong->id : "null", song.id, HasCurrentBundle() ? "True" : "False");
    // Tested after the wait, so it sees what the previous turn loaded: of two calls for one song
    // in a row, the second ends here once the first has succeeded.
    if (currentSong && currentSong->id == song.id && HasCurrentBundle()) co_return;
    const GameDifficulty difficulty = CurrentDifficulty();
    bool fallBackToPack = false;
    // Starts below any real percentage, so that 0% is shown as well.
    int shownPercent = -1;
    if (song.NeedToDownloadAsset(difficulty)) {
        const std::string path = song.GetLocalAssetPath(difficulty);
        engine::Routine download =
            ApplicationClient::Instance()->GetAssetClient().Download(song.AssetUrl(difficulty), path, true);
        // The download is stepped by hand because each step leaves a value whose type tells what
        // happened: progress, the finished response or an error. The pointer form of any_cast
        // gives null for another type instead of throwing.
        while (download.Step()) {
            const std::any& value = download.Current();
            if (const auto* progress = std::any_cast<RequestProgress>(&value)) {
                // The text changes only with the whole percent; building it looks up a translation.
                const int percent = static_cast<int>(progress->progress * 100);
                if (percent != shownPercent)
                    DownloadProgressOverlay::ShowCustomLoadingText(
                        DownloadingMapText(song, progress->progress));
                shownPercent = percent;
            } else if (std::any_cast<RawResponse>(&value)) {
                ENGINE_LOG_INFO("Download file completed :: {}", song.id);
                // Unpacked off the main thread: a large bundle must not hold up a frame.
                auto opened = std::make_shared<std::shared_ptr<engine::res::ContentBundle>>();
                engine::Routine open =
                    AssetBundleCenter::Instance()->LoadLocalAssetBundleAsync(path, false, opened);
                while (open.Step()) co_await engine::NextFrame{};
                // GetMap is asked only when the file was refused. If the map can be had from the
                // build or from the bundle that is still current, no pack is loaded.
                fallBackToPack = !AcceptDownloadedBundle(song, path, *opened) && !GetMap(song);
                // Set even when a pack is needed next; LoadPack clears it again before its own
                // load starts.
                isDone = true;
                break;
            } else if (std::any_cast<RequestError>(&value)) {
                // After a failed request a song in the build is content with its packaged map; any
                // other song goes on to the pack unless the current bundle holds its map.
                fallBackToPack = !song.isIncludeInBuild && !GetMap(song);
                break;
            }
            co_await engine::NextFrame{};
        }
        DownloadProgressOverlay::Hide();
        if (!fallBackToPack) co_return;
    } else if (song.isIncludeInBuild) {
        co_return;
    } else if (GetMap(song)) {
        // The current bundle came with another song but holds this map as well. Recording the song
        // here makes IsLoaded true for it without a new load.
        currentSong = song;
        co_return;
    }
    ENGINE_LOG_INFO("This song is load from server");
    // Only starts the load. The loop after it ends on isDone, which success and failure both set,
    // so a failed pack does not leave the caller hanging.
    LoadPack(song, nullptr, nullptr, autoUnloadAsset, unloadAllLoadedObjects);
    while (!isDone) co_await engine::NextFrame{};
}

engine::Routine AssetDeliveryDownload::DownloadMap(Song song, bool autoUnloadAsset, SongCallback onSuccess,
                                                   SongCallback onFail,
                                                   std::function<void(float)> onProgress) {
    co_await WaitTurn();
    busy_ = true;
    TurnGuard guard{&busy_};
    // The reference is to the routine's own parameter, which lives as long as the routine does,
    // suspensions included.
    auto succeed = [&onSuccess] {
        if (onSuccess) onSuccess();
    };
    const GameDifficulty difficulty = CurrentDifficulty();
    // A song without a file of its own succeeds at once when its map is at hand; if not, it goes
    // straight to the pack load at the end.
    if (!song.NeedToDownloadAsset(difficulty)) {
        if (song.isIncludeInBuild || GetMap(song)) {
            succeed();
            co_return;
        }
    } else {
        const std::string path = song.GetLocalAssetPath(difficulty);
        engine::Routine download =
            ApplicationClient::Instance()->GetAssetClient().Download(song.AssetUrl(difficulty), path, true);
        while (download.Step()) {
            const std::any& value = download.Current();
            if (const auto* progress = std::any_cast<RequestProgress>(&value)) {
                // The fraction is passed on as it comes; unlike CheckAndDownloadMap, the file
                // download here shows no overlay text.
                if (onProgress) onProgress(progress->progress);
            } else if (std::any_cast<RawResponse>(&value)) {
                ENGINE_LOG_INFO("Download file completed :: {}", song.id);
                // Only a bundle that holds the song's map counts; anything else (an error page
                // served as 200) is deleted and the other roads are tried.
                auto opened = std::make_shared<std::shared_ptr<engine::res::ContentBundle>>();
                engine::Routine open =
                    AssetBundleCenter::Instance()->LoadLocalAssetBundleAsync(path, false, opened);
                while (open.Step()) co_await engine::NextFrame{};
                // Leaves the download loop, not the routine: the check for a map already at hand
                // comes next, and the pack after that.
                if (!AcceptDownloadedBundle(song, path, *opened)) break;
                isDone = true;
                succeed();
                // The turn is held for one more frame after the callback; a waiting call starts
                // only after that.
                co_await engine::NextFrame{};
                co_return;
            } else if (std::any_cast<RequestError>(&value)) {
                // A failed request does not call onFail yet. That happens only if the pack load,
                // the last road, fails as well.
                break;
            }
            co_await engine::NextFrame{};
        }
        if (song.isIncludeInBuild || GetMap(song)) {
            // The map is here after all: that is a success, not silence.
            succeed();
            co_return;
        }
    }
    ENGINE_LOG_INFO("This song is load from server");
    // From here on the pack routine makes the callbacks, exactly one of them: onSuccess from
    // OnPackLoaded or onFail from OnPackLoadFailed.
    LoadPack(song, onSuccess, onFail, autoUnloadAsset, true);
    while (!isDone) co_await engine::NextFrame{};
}

// ---------------------------------------------------------------------------------------------
// Packs

void AssetDeliveryDownload::LoadPack(const Song& song, SongCallback successCallback,
                                     SongCallback failCallback, bool autoUnloadAsset,
                                     bool unloadAllLoadedObjects) {
    // Must be cleared before the routine starts, or the callers' waiting loops would end on the
    // result of an earlier load.
    isDone = false;
    if (autoUnloadAsset && HasCurrentBundle()) {
        // The local copy keeps the bundle reachable after currentBundle is reset, so that it can
        // still be found in loadedBundles and taken out of it.
        auto unloaded = currentBundle;
        unloaded->Unload(unloadAllLoadedObjects);
        currentBundle.reset();
        std::erase(loadedBundles, unloaded);
    }
    StartCoroutine(LoadPackRoutine(song, std::move(successCallback), std::move(failCallback)));
}

// Song and callbacks are taken by value: LoadPack returns while this routine is still running, and
// its reference to the song may not last that long.
engine::Routine AssetDeliveryDownload::LoadPackRoutine(Song song, SongCallback successCallback,
                                                       SongCallback failCallback) {
    auto& service = AssetPackService::Instance();
    auto request = service.RetrieveAssetBundle(song.weekId);
    while (true) {
        // The request advances by one step per frame, so the load lasts as long as this loop runs.
        service.Step(*request);
        if (request->isDone) {
            // Success is told by the text "NoError"; any other text is a failure and is passed on
            // to the log.
            if (request->error != "NoError")
                OnPackLoadFailed(song, failCallback, request->error);
            else
                OnPackLoaded(song, successCallback, request->bundle);
            DownloadProgressOverlay::Hide();
            co_return;
        }
        DownloadProgressOverlay::ShowCustomLoadingText(DownloadingDataText(request->progress));
        if (request->status == AssetPackRequest::Status::WaitingForWifi) {
            bool accepted = false;
            // The answer is written into a local and read right after the call, so the
            // confirmation has to answer before it returns. No answer by then counts as a refusal.
            service.ShowCellularDataConfirmation(*request, [&accepted](bool answer) { accepted = answer; });
            if (!accepted) {
                // A refusal ends the load; asking again at once would trap the player in prompts.
                service.Cancel(*request);
                OnPackLoadFailed(song, failCallback, "NetworkUnrestricted");
                DownloadProgressOverlay::Hide();
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

void AssetDeliveryDownload::OnPackLoaded(const Song& song, const SongCallback& callback,
                                         std::shared_ptr<engine::res::ContentBundle> bundle) {
    // All state is set before the callback runs, so the callback can already use GetMap and
    // IsLoaded for the new song.
    isDone = true;
    currentBundle = bundle;
    currentSong = song;
    // currentBundle keeps its own share; the list remembers each bundle loaded here, so that
    // UnloadAllCurrentAssets also reaches those that are no longer current.
    if (bundle) loadedBundles.push_back(std::move(bundle));
    if (callback) callback();
    ENGINE_LOG_DEBUG("All asset packs loaded");
}

void AssetDeliveryDownload::OnPackLoadFailed(const Song& song, const SongCallback& callback,
                                             const std::string& error) {
    // Ends the waiting loops just as a success does. currentSong and currentBundle are left as
    // they were.
    isDone = true;
    ENGINE_LOG_ERROR("Couldn't load pack {} : {}", song.weekId, error);
    if (callback) callback();
}

void AssetDeliveryDownload::UnloadAllCurrentAssets() {
    for (auto& bundle : loadedBundles)
        if (bundle && bundle->IsLoaded()) bundle->Unload(true);
    loadedBundles.clear();
}

} // namespace game
