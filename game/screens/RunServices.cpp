#include "game/screens/RunServices.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/online/backend/GSRestAPI.h"
#include "game/online/catalogue/SongDataLoaderController.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AppOpenAdsManager.h"
#include "game/presentation/widgets/PlaySoundOnShow.h"
#include "game/presentation/widgets/SoundManager.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"

namespace game {
namespace {
std::shared_ptr<SongData> LoadPackagedSongData() {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>("SongData");
    if (!text) {
        ENGINE_LOG_ERROR("the packaged song catalogue \"SongData\" is missing");
        return std::make_shared<SongData>();
    }
    auto catalogue = SongData::FromJsonText(text->text());
    if (!catalogue) {
        ENGINE_LOG_ERROR("the packaged song catalogue \"SongData\" cannot be read");
        return std::make_shared<SongData>();
    }
    return std::make_shared<SongData>(std::move(*catalogue));
}

// The run's own music switch (the stored "Sound") and its tick sounds.
void EnsureSoundManager() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound->blip) sound->blip = LoadEffectClip("se_bt_ok");
    if (!sound->blop) sound->blop = LoadEffectClip("se_bt");
}

void EnsureRemoteConfig() {
    if (RemoteConfig::ins) return;
    // Its creation starts the fetch and loads the values kept by the previous run at once.
    engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
}
} // namespace

LevelController* EnsureRunServices() {
    if (LevelController* existing = LevelController::ins()) return existing;
    EnsureRemoteConfig();
    // The catalogue must be in place before the controller wakes, as a scene would have set it.
    engine::GameObject* go = engine::GameObject::Create("LevelController");
    go->SetActive(false);
    auto* controller = go->AddComponent<LevelController>();
    controller->songData = LoadPackagedSongData();
    go->SetActive(true);
    SettingController::ApplySetting();
    EnsureSoundManager();
    // The consent step of the launch, then the ads (once per run).
    AdsManager::Instance().StartAds();
    AppForegroundWatcher::Ensure();
    SongDataLoaderController::Ensure();
    // The banner-data service's sender, with its settings, before any banner slot asks.
    GSRestAPI::EnsureInstance();
    if (!DownloadManager::showToast)
        DownloadManager::showToast = [](const std::string& text) { ShowToast(text); };
    return LevelController::ins() ? LevelController::ins() : controller;
}

} // namespace game
