/*
 * Runs a queue of songs and characters, one entry at a time. The Download methods append to
 * listItemDownloads, and Update starts the head entry whenever isDownloading is false. The entry's
 * routine drives the load, and its end goes through Finish, which shows the toast and removes the
 * head, before the caller's callback runs. The routine then clears isDownloading, which lets a
 * later Update start the next entry.
 */
#include "game/online/delivery/DownloadManager.h"

#include "engine/debug/Log.h"
#include "game/core/text/TextTranslator.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/online/delivery/ObjectLoadReports.h"

namespace game {

void DownloadManager::Awake() {
    Instance = this;
}

void DownloadManager::Toast(std::string_view key, std::string_view english) {
    const std::string text = TextTranslator::Instance()->GetCurrentLanguageText(key, english);
    if (showToast)
        showToast(text);
    else
        ENGINE_LOG_INFO("toast: {}", text);
}

// The running song is still in the list, so asking for it again during its download is ignored as
// well.
void DownloadManager::DownloadSong(const Song& song, std::function<void(const Song&)> onSuccess,
                                   std::function<void(const Song&)> onFailure,
                                   std::function<void(float)> onProgress) {
    if (IsDownloadingSong(song)) return;
    SongDownloadInfo info;
    info.song = song;
    info.OnSuccess = std::move(onSuccess);
    info.OnFailure = std::move(onFailure);
    info.OnProgress = std::move(onProgress);
    listItemDownloads.emplace_back(std::move(info));
}

void DownloadManager::DownloadCharacter(std::shared_ptr<DownloadableCharacter> characterResource,
                                        std::function<void(DownloadableCharacter&)> onSuccess,
                                        std::function<void(DownloadableCharacter&)> onFailure,
                                        std::function<void(float)> onProgress) {
    // A null resource is dropped without a callback or a toast.
    if (!characterResource || IsDownloadingCharacter(*characterResource)) return;
    CharacterDownloadInfo info;
    info.characterResource = std::move(characterResource);
    info.OnSuccess = std::move(onSuccess);
    info.OnFailure = std::move(onFailure);
    info.OnProgress = std::move(onProgress);
    listItemDownloads.emplace_back(std::move(info));
}

bool DownloadManager::IsDownloadingSong(const Song& song) const {
    for (const auto& e : listItemDownloads)
        if (const auto* s = std::get_if<SongDownloadInfo>(&e); s && s->song.id == song.id) return true;
    return false;
}

// Compares addresses, not names: two separate objects for one character count as different
// entries, while songs are matched by id.
bool DownloadManager::IsDownloadingCharacter(const DownloadableCharacter& characterResource) const {
    for (const auto& e : listItemDownloads)
        if (const auto* c = std::get_if<CharacterDownloadInfo>(&e);
            c && c->characterResource.get() == &characterResource)
            return true;
    return false;
}

float DownloadManager::SongProgress(const Song& song) const {
    // progressSongId_ names the song whose routine started last, so the share is given out for
    // that id alone and other queued songs read 0.
    return isDownloading && progressSongId_ == song.id && IsDownloadingSong(song) ? progress_ : 0.0f;
}

void DownloadManager::Update() {
    if (!listItemDownloads.empty() && !isDownloading) StartNextDownload();
}

void DownloadManager::StartNextDownload() {
    // Set before the routine starts, because the routine clears it; setting it afterwards could
    // overwrite that if the routine ended at once.
    isDownloading = true;
    // The head stays queued while it runs (IsDownloading* still answers true); a copy runs.
    if (const auto* song = std::get_if<SongDownloadInfo>(&listItemDownloads.front()))
        currentDownload = StartCoroutine(SongRoutine(*song));
    else
        currentDownload =
            StartCoroutine(CharacterRoutine(std::get<CharacterDownloadInfo>(listItemDownloads.front())));
}

// Removes the head, which is the running entry because new ones are appended at the back. Call it
// once per entry: a second call would drop the next one waiting.
void DownloadManager::Finish(bool success) {
    Toast(success ? "text_3005" : "text_3006", success ? "Downloaded successfully" : "Download failed");
    if (!listItemDownloads.empty()) listItemDownloads.erase(listItemDownloads.begin());
}

engine::Routine DownloadManager::SongRoutine(SongDownloadInfo info) {
    ENGINE_LOG_DEBUG("START DOWNLOAD :: {}", info.song.songName);
    // The pack load behind DownloadMap may call back after this manager is gone: the callbacks
    // hold what they need themselves.
    struct State {
        bool ended = false;
        Song song;
        SongDownloadInfo info;
    };
    // Shared, so that copies of the callbacks all see the same `ended` flag and the first outcome
    // wins.
    auto state = std::make_shared<State>(State{false, info.song, info});
    // Get gives null once the manager is gone; the song's own callbacks still run then, without
    // the toast and queue update.
    engine::Ref<DownloadManager> self(this);
    progressSongId_ = info.song.id;
    progress_ = 0;
    std::function<void(float)> onProgress = [self, state](float share) {
        if (DownloadManager* manager = self.Get()) manager->progress_ = share;
        if (state->info.OnProgress) state->info.OnProgress(share);
    };
    // The entry leaves the queue before the caller's callback runs, so a failure callback may
    // queue the same song again without being ignored as a duplicate.
    auto end = [state, self](bool success) {
        if (state->ended) return;
        state->ended = true;
        if (DownloadManager* manager = self.Get()) manager->Finish(success);
        const auto& callback = success ? state->info.OnSuccess : state->info.OnFailure;
        if (callback) callback(state->song);
    };
    // Named first: GCC 12 destroys owning lambdas written inside a co_await expression twice.
    std::function<void()> onSuccess = [end] { end(true); };
    std::function<void()> onFail = [end] { end(false); };
    engine::Routine delivery =
        AssetDeliveryDownload::Instance()->DownloadMap(state->song, true, onSuccess, onFail, onProgress);
    co_await std::move(delivery);
    end(false); // no effect once either callback ran
    // Released after the delivery routine has ended, not when a callback arrives, so the next
    // entry cannot start while this delivery is still winding up.
    isDownloading = false;
}

// Steps the load by hand, once per frame, to read its reports. `info` is the routine's own copy
// and keeps the resource alive meanwhile.
engine::Routine DownloadManager::CharacterRoutine(CharacterDownloadInfo info) {
    ENGINE_LOG_DEBUG("START DOWNLOAD :: {}", info.characterResource->Name());
    engine::Routine load = info.characterResource->LoadAsset(this);
    bool ended = false;
    while (load.Step()) {
        const std::any& value = load.Current();
        if (const auto* step = std::any_cast<RequestProgress>(&value); step && !ended && info.OnProgress)
            info.OnProgress(step->progress);
        // A failure ends the routine here, without stepping the load further.
        if (!ended && std::any_cast<LoadObjectFailed>(&value)) {
            ended = true;
            Finish(false);
            if (info.OnFailure) info.OnFailure(*info.characterResource);
            isDownloading = false;
            co_return;
        }
        // After a success the loop goes on stepping the load to its end, with `ended` blocking
        // further reports. The queue is already free, so the next entry may start in the meantime.
        if (!ended && std::any_cast<LoadedObjectResult>(&value)) {
            ended = true;
            Finish(true);
            if (info.OnSuccess) info.OnSuccess(*info.characterResource);
            isDownloading = false;
        }
        co_await engine::NextFrame{};
    }
    if (!ended) {
        // A load that ends without saying how would hold the queue for good.
        ENGINE_LOG_WARN("the load of {} ended without a result", info.characterResource->Name());
        Finish(false);
        if (info.OnFailure) info.OnFailure(*info.characterResource);
        isDownloading = false;
    }
}

} // namespace game
