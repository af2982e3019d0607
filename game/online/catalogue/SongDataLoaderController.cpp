/*
 * Once the remote configuration has been in force for a frame, Update starts the fetch of the song
 * catalogue and, when that one is settled, of the ads catalogue. Each download ends in a callback
 * that reads the bundle, hands the catalogue to LevelController and rebuilds the home scene if it
 * is showing. Two flags per catalogue carry the state between frames: "start" stops a second
 * request, and "downloaded" means settled, which a failure or a switched-off fetch sets too.
 * IsPending reads the same flags, so other code can wait for the outcome without knowing how it
 * came about.
 */
#include "game/online/catalogue/SongDataLoaderController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/res/ContentBundle.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"

#include <chrono>

namespace game {
namespace {
// Each key holds the address its last fetch was started with; Update compares it with the current
// address to tell whether the cached copy comes from somewhere else.
constexpr std::string_view URL_KEY = "SongDataUrlDownloaded";
constexpr std::string_view ADS_URL_KEY = "SongDataAdsUrlDownloaded";

// The catalogue inside a downloaded copy; none (the file deleted) when it cannot be read.
std::shared_ptr<SongData> ReadCachedCatalogue(const std::string& path, const char* what) {
    // A path that does not resolve leaves the bundle null and ends in the same branch as a file
    // that cannot be opened or has no usable entry.
    auto file = FileStore::ResolveInDataFolder(path);
    std::shared_ptr<engine::res::ContentBundle> bundle;
    if (file)
        bundle =
            engine::res::ContentBundle::Open(*file, engine::store::DataFolder::Root() / ".mounted" / what);
    std::optional<SongData> catalogue;
    if (bundle) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            if (name.find(".asset") == std::string::npos) continue;
            if (auto text = bundle->ReadText(name)) catalogue = SongData::FromJsonText(*text);
            // The search ends at the first ".asset" entry even when its text could not be read; no
            // later entry stands in for it.
            break;
        }
        bundle->Unload(false);
    }
    if (!catalogue) {
        ENGINE_LOG_WARN("the cached {} cannot be read; deleted, the packaged one stays", what);
        PlayerDataSections::Instance().GetFileDataSection().DeleteFile(path);
        return nullptr;
    }
    return std::make_shared<SongData>(std::move(*catalogue));
}

engine::store::PreferenceStore& Prefs() {
    return engine::store::PreferenceStore::Default();
}

PlayerProfileStore& Profile() {
    return PlayerDataSections::Instance().GetProfileData();
}

// The home screen lists songs as it is built: build it again to show a new catalogue.
void RefreshHome() {
    // There may be no active scene. From any scene but home this does nothing, so a play in
    // progress is not cut off by an arriving catalogue.
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->name() == SceneNames::SCENE_HOME)
        engine::SceneManager::LoadScene(SceneNames::SCENE_HOME);
}
} // namespace

SongDataLoaderController* SongDataLoaderController::Ensure() {
    if (ins) return ins.Get();
    engine::GameObject* go = engine::GameObject::Create("SongDataLoaderController");
    // The object must survive scene loads, among them the one RefreshHome makes itself between the
    // two fetches.
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<SongDataLoaderController>();
}

bool SongDataLoaderController::IsPending() {
    SongDataLoaderController* self = ins.Get();
    if (!self || (self->isDownloadedSongData && self->isDownloadedSongDataAds)) return false;
    // Without a configuration source no cloud catalogue can be allowed in this run.
    if (engine::services::RemoteConfigService::Instance().Source().empty()) return false;
    // As the home screen does, nobody waits longer than this for a catalogue.
    // Wall-clock time: a headless run's virtual clock would pass it before any answer could arrive.
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - self->createdAt_;
    // The limit ends only the waiting. A download that is still running goes on, and its callback
    // may replace the catalogue after this has turned false.
    return waited.count() < GameConfig::MAX_TIME_WAIT_LOADING_SONG_DATA;
}

void SongDataLoaderController::Awake() {
    // A second controller removes its own object and leaves ins and the first one's start time
    // alone; Update tests ins again, so a duplicate never starts a fetch.
    if (ins && ins.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    ins = this;
    createdAt_ = std::chrono::steady_clock::now();
}

void SongDataLoaderController::Update() {
    if (ins.Get() != this || (isDownloadedSongData && isDownloadedSongDataAds)) return;
    // The values are applied on the frame the configuration arrives: read them a frame later.
    if (!RemoteConfig::IsRemoteConfigsReady() || ++readyFrames_ < 2) return;
    // With requests switched off both catalogues count as settled, so IsPending stops holding
    // anyone up.
    if (GameConfig::IS_CALL_API_REQUEST < 1) {
        isDownloadedSongData = isDownloadedSongDataAds = true;
        return;
    }
    LevelController* level = LevelController::ins();
    // The address comes from the catalogue in use. Without a LevelController or a catalogue it is
    // empty, which settles that fetch below for the whole run.
    const std::string url = level && level->songData ? level->songData->CloudSongDataUrl() : "";
    const std::string adsUrl = level && level->songDataAds ? level->songDataAds->CloudSongDataAdsUrl() : "";
    if (url.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA < 1) isDownloadedSongData = true;
    if (adsUrl.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS < 1) isDownloadedSongDataAds = true;
    auto& files = PlayerDataSections::Instance().GetFileDataSection();
    auto& client = ApplicationClient::Instance()->GetAssetClient();
    // The callbacks run when an answer arrives, when this component may be gone; they hold a Ref
    // and test it instead of using a bare this.
    engine::Ref<SongDataLoaderController> self(this);

    if (!isDownloadedSongData && !isStartDownloadSongData) {
        // Set before the request is made: Update comes back every frame while the download runs
        // and would otherwise start it again.
        isStartDownloadSongData = true;
        const bool expired = SongData::IsExpired();
        const bool newUrl = url != Prefs().GetString(URL_KEY);
        ENGINE_LOG_INFO("SongData Expired: {} - has new song data url ::  {}", expired ? "True" : "False",
                        newUrl ? "True" : "False");
        const std::string path = SongData::AbsoluteCachedSongDataAssetPath();
        // Example: with address A stored and B in the catalogue, the file is deleted, the cache
        // time restarts and B is fetched. With A on both sides and the copy not expired, file and
        // time stay, and Download is still called with the same path.
        if (expired || newUrl) {
            if (files.FileExists(path)) {
                files.DeleteFile(path);
                ENGINE_LOG_INFO("Remove expired song data");
            }
            // Stamped only when a new copy is due; stamping at every run would make a reused copy
            // look new each time.
            Profile().SetSongDataCacheTime(std::chrono::system_clock::now());
        }
        // Must come after the comparison that sets newUrl, which reads the old value.
        Prefs().SetString(URL_KEY, url);
        client.Download(
            url, path,
            [self] {
                if (self) self->OnSongDataDownloaded();
            },
            [self] {
                if (self) self->OnSongDataDownloadFailed();
            },
            nullptr, true);
    }
    // The ads fetch waits until the song catalogue is settled, whether by success, by failure or
    // because it is switched off; in the last case both steps run in the same call.
    if (!isDownloadedSongDataAds && !isStartDownloadSongDataAds && isDownloadedSongData) {
        isStartDownloadSongDataAds = true;
        const bool expired = SongData::IsSongDataAdsExpired();
        const bool newUrl = adsUrl != Prefs().GetString(ADS_URL_KEY);
        ENGINE_LOG_INFO("SongDataAds Expired: {} - has new song data ads url :: {}",
                        expired ? "True" : "False", newUrl ? "True" : "False");
        const std::string path = SongData::AbsoluteCachedSongDataAdsAssetPath();
        if (expired || newUrl) {
            if (files.FileExists(path)) {
                files.DeleteFile(path);
                ENGINE_LOG_INFO("Remove expired song data ads");
            }
            Profile().SetSongDataAdsCacheTime(std::chrono::system_clock::now());
        }
        Prefs().SetString(ADS_URL_KEY, adsUrl);
        client.Download(
            adsUrl, path,
            [self] {
                if (self) self->OnSongDataAdsDownloaded();
            },
            [self] {
                if (self) self->OnSongDataAdsDownloadFailed();
            },
            nullptr, true);
    }
}

void SongDataLoaderController::OnSongDataDownloaded() {
    auto catalogue = ReadCachedCatalogue(SongData::AbsoluteCachedSongDataAssetPath(), "song catalogue");
    // Set even when the copy turns out unreadable, or the ads fetch would never start.
    isDownloadedSongData = true;
    if (!catalogue) return;
    ENGINE_LOG_INFO("DOWNLOAD SongData COMPLETE: {} songs", catalogue->listSong.size());
    // The new list is handed over before the home scene is rebuilt, since the scene reads it while
    // it is built.
    if (LevelController* level = LevelController::ins()) level->PrepareListSong(catalogue);
    catalogue->DeleteExpiredAssets();
    RefreshHome();
}

void SongDataLoaderController::OnSongDataDownloadFailed() {
    // A failure counts as settled: there is no second try in this run, and the ads fetch may
    // begin.
    isDownloadedSongData = true;
    ENGINE_LOG_WARN("Load song data failed");
}

void SongDataLoaderController::OnSongDataAdsDownloaded() {
    auto catalogue =
        ReadCachedCatalogue(SongData::AbsoluteCachedSongDataAdsAssetPath(), "ads song catalogue");
    isDownloadedSongDataAds = true;
    if (!catalogue) return;
    if (LevelController* level = LevelController::ins()) level->UpdateSongDataAds(catalogue);
    RefreshHome();
}

void SongDataLoaderController::OnSongDataAdsDownloadFailed() {
    isDownloadedSongDataAds = true;
    ENGINE_LOG_WARN("Load song data ads failed");
}

} // namespace game
