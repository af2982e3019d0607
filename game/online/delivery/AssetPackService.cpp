/*
 * Delivers packs from a local folder as mounted bundles, through a request that the caller
 * advances. RetrieveAssetBundle opens no file; it prepares the request, and repeated Step calls
 * count it down before opening the zip. While the request waits for the cellular-data prompt, Step
 * leaves it untouched, so the caller must go through ShowCellularDataConfirmation or Cancel. The
 * folder and the prompt script live in the shared Instance.
 */
#include "game/online/delivery/AssetPackService.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "game/online/backend/FileDownloaderClient.h"

#include <cstdlib>
#include <filesystem>

namespace game {
namespace fs = std::filesystem;

namespace {
// Borrows the downloader's rule for local names: a pack name is refused when a URL ending in it
// maps to an empty path.
bool IsSafePackName(const std::string& name) {
    return !FileDownloaderClient::GetLocalPath("http://h/" + name).empty();
}
} // namespace

AssetPackService::AssetPackService() {
    Reset();
}

void AssetPackService::Reset() {
    const char* folder = std::getenv("OSTREBAY_ASSET_PACKS");
    folder_ = folder ? folder : "";
    promptScripted_ = false;
    promptAnswer_ = false;
    promptsShown_ = 0;
}

AssetPackService& AssetPackService::Instance() {
    static AssetPackService service;
    return service;
}

void AssetPackService::SetFolder(std::string folder) {
    folder_ = std::move(folder);
}

// Stays in force until Reset, so later retrievals start out waiting too, even after an accepted
// prompt.
void AssetPackService::ScriptWifiPrompt(bool accept) {
    promptScripted_ = true;
    promptAnswer_ = accept;
}

// An empty folder is ruled out first, as the path would otherwise be relative to the working
// directory. The error code makes a failed file check answer false instead of throwing.
bool AssetPackService::IsDownloaded(const std::string& packName) const {
    std::error_code ec;
    return !folder_.empty() && IsSafePackName(packName) &&
           fs::is_regular_file(fs::path(folder_) / (packName + ".zip"), ec);
}

std::shared_ptr<AssetPackRequest> AssetPackService::RetrieveAssetBundle(const std::string& packName) {
    auto request = std::make_shared<AssetPackRequest>();
    request->packName = packName;
    request->status =
        promptScripted_ ? AssetPackRequest::Status::WaitingForWifi : AssetPackRequest::Status::Downloading;
    return request;
}

void AssetPackService::Step(AssetPackRequest& request) {
    if (request.isDone || request.status == AssetPackRequest::Status::WaitingForWifi) return;
    // With the default stepsLeft of 2, progress goes 0.5, then 0.999 (capped below 1), and the
    // third Step delivers or fails.
    if (request.stepsLeft-- > 0) {
        request.progress = std::min(0.999f, request.progress + 0.5f);
        return;
    }
    request.isDone = true;
    if (!IsDownloaded(request.packName)) {
        request.status = AssetPackRequest::Status::Failed;
        request.error = "PackUnavailable";
        return;
    }
    // The counter gives each mount its own folder, such as "pack-1-P" and then "pack-2-P", so two
    // retrievals of one pack do not share unpacked files.
    static unsigned counter = 0;
    request.bundle =
        engine::res::ContentBundle::Open(fs::path(folder_) / (request.packName + ".zip"),
                                         engine::store::DataFolder::Root() / ".mounted" /
                                             ("pack-" + std::to_string(++counter) + "-" + request.packName));
    request.status = request.bundle ? AssetPackRequest::Status::Completed : AssetPackRequest::Status::Failed;
    request.error = request.bundle ? "NoError" : "PackUnavailable";
    request.progress = 1;
}

// A refusal leaves the status at WaitingForWifi; the caller then has to Cancel, since Step would
// not move on.
void AssetPackService::ShowCellularDataConfirmation(AssetPackRequest& request,
                                                    const std::function<void(bool)>& answer) {
    ++promptsShown_;
    const bool accepted = promptScripted_ && promptAnswer_;
    if (accepted) request.status = AssetPackRequest::Status::Downloading;
    if (answer) answer(accepted);
}

void AssetPackService::Cancel(AssetPackRequest& request) {
    if (request.isDone) return;
    request.isDone = true;
    request.status = AssetPackRequest::Status::Failed;
    request.error = "Canceled";
}

} // namespace game
