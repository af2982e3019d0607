#pragma once
// Stand-in for the store's asset-pack delivery: a pack named P is the bundle file P + ".zip" in
// a local folder (the setting OSTREBAY_ASSET_PACKS, or SetFolder). Requests finish on a later
// frame; tests can script a pack's progress steps and a cellular-data prompt with its answer.
#include "engine/res/ContentBundle.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// One pack retrieval.
struct AssetPackRequest {
    enum class Status { Pending, Downloading, WaitingForWifi, Completed, Failed };
    std::string packName;
    Status status = Status::Pending;
    bool isDone = false;
    /// "NoError", "PackUnavailable", "NetworkUnrestricted" (the prompt was refused), "Canceled".
    std::string error = "NoError";
    float progress = 0;
    std::shared_ptr<engine::res::ContentBundle> bundle;
    /// Frames of scripted progress before the pack is delivered.
    int stepsLeft = 2;
    bool IsDone() const { return isDone; }
};

/// The asset-pack service.
class AssetPackService {
public:
    /// The service of the run.
    static AssetPackService& Instance();
    /// Uses packs from this folder (empty: none are available).
    void SetFolder(std::string folder);
    /// Makes the next retrievals wait for the cellular-data prompt, answered with `accept`.
    void ScriptWifiPrompt(bool accept);
    /// True when the pack's file exists.
    bool IsDownloaded(const std::string& packName) const;
    /// Starts retrieving a pack as a bundle; advance with Step once per frame.
    std::shared_ptr<AssetPackRequest> RetrieveAssetBundle(const std::string& packName);
    /// Moves a request one frame forward.
    void Step(AssetPackRequest& request);
    /// Shows the cellular-data prompt; the answer arrives through the callback.
    void ShowCellularDataConfirmation(AssetPackRequest& request, const std::function<void(bool)>& answer);
    /// Stops a request.
    void Cancel(AssetPackRequest& request);
    /// Back to the start: the folder from the setting, no scripted prompt, no prompts counted.
    void Reset();
    /// Number of prompts shown so far.
    int promptsShown() const { return promptsShown_; }

private:
    AssetPackService();
    std::string folder_;
    bool promptScripted_ = false;
    bool promptAnswer_ = false;
    int promptsShown_ = 0;
};

} // namespace game
