#pragma once
// Replaces the packaged song catalogues by their cloud copies once per run, when the remote
// configuration allows it. A copy is a content bundle holding one catalogue entry (the first
// entry whose name contains ".asset"); it is cached in the data folder and reused while fresh and
// fetched from the same address. A cached copy that cannot be read is deleted, and the packaged
// catalogue stays. When a catalogue is replaced while the home screen shows, the home screen is
// built again so that its song list shows the new songs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <string>

namespace game {

/// Fetches the cloud song catalogues.
class SongDataLoaderController : public engine::Component {
public:
    /// The controller of the run (none before the first scene made it).
    static inline engine::Ref<SongDataLoaderController> ins;

    bool isStartDownloadSongData = false;
    bool isDownloadedSongData = false;
    bool isStartDownloadSongDataAds = false;
    bool isDownloadedSongDataAds = false;

    /// Makes the run's controller when there is none.
    static SongDataLoaderController* Ensure();
    /// True while a fetch may still change the catalogue, for at most
    /// GameConfig::MAX_TIME_WAIT_LOADING_SONG_DATA seconds of wall-clock time.
    static bool IsPending();

    void Awake() override;
    void Update() override;
    void OnSongDataDownloaded();
    void OnSongDataDownloadFailed();
    void OnSongDataAdsDownloaded();
    void OnSongDataAdsDownloadFailed();

private:
    int readyFrames_ = 0;
    std::chrono::steady_clock::time_point createdAt_;
};

} // namespace game
