#pragma once
// Downloads songs and characters one at a time, in the order asked for, while the player goes on
// browsing. Each item ends in exactly one of its callbacks and a toast; an item whose load ends
// without saying how is a failure, so the queue never stalls.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/records/Song.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {

/// What the queue needs of a character resource (the skins' CharacterResource implements it).
class DownloadableCharacter {
public:
    virtual ~DownloadableCharacter() = default;
    /// The load routine bound to `host`; it may report RequestProgress while it downloads, and
    /// ends by reporting LoadedObjectResult or LoadObjectFailed.
    virtual engine::Routine LoadAsset(engine::Component* host) = 0;
    /// The name shown in the log.
    virtual std::string Name() const = 0;
};

/// A queued item.
struct ItemDownloadInfo {
    bool isDownloaded = false;
};

/// A queued song: the queue's own copy, so a card that shows another song meanwhile (or a list
/// that is rebuilt) changes nothing about what is downloaded.
struct SongDownloadInfo : ItemDownloadInfo {
    Song song;
    std::function<void(const Song&)> OnSuccess;
    std::function<void(const Song&)> OnFailure;
    std::function<void(float)> OnProgress;
};

/// A queued character.
struct CharacterDownloadInfo : ItemDownloadInfo {
    std::shared_ptr<DownloadableCharacter> characterResource;
    std::function<void(DownloadableCharacter&)> OnSuccess;
    std::function<void(DownloadableCharacter&)> OnFailure;
    std::function<void(float)> OnProgress;
};

/// The download queue of a scene.
class DownloadManager : public engine::Component {
public:
    /// The last manager created.
    static inline engine::Ref<DownloadManager> Instance;
    /// Shows a toast; the screens set it (none: the text goes to the log).
    static inline std::function<void(const std::string&)> showToast;

    /// Queues a copy of the song (the same song id again is ignored, callbacks included).
    void DownloadSong(const Song& song, std::function<void(const Song&)> onSuccess,
                      std::function<void(const Song&)> onFailure, std::function<void(float)> onProgress);
    /// Queues a character (the same resource again is ignored).
    void DownloadCharacter(std::shared_ptr<DownloadableCharacter> characterResource,
                           std::function<void(DownloadableCharacter&)> onSuccess,
                           std::function<void(DownloadableCharacter&)> onFailure,
                           std::function<void(float)> onProgress);
    /// True while a song with this id is queued.
    bool IsDownloadingSong(const Song& song) const;
    /// True while this resource is queued.
    bool IsDownloadingCharacter(const DownloadableCharacter& characterResource) const;
    /// The share of a queued song downloaded so far (0 while it waits, and for a song not queued):
    /// any card that shows the song reads it, whichever card asked.
    float SongProgress(const Song& song) const;
    /// Entries waiting or running.
    std::size_t QueueLength() const { return listItemDownloads.size(); }

    void Awake() override;
    void Update() override;

    bool isDownloading = false;

private:
    using Entry = std::variant<SongDownloadInfo, CharacterDownloadInfo>;
    void StartNextDownload();
    engine::Routine SongRoutine(SongDownloadInfo info);
    engine::Routine CharacterRoutine(CharacterDownloadInfo info);
    void Finish(bool success);
    static void Toast(std::string_view key, std::string_view english);
    std::vector<Entry> listItemDownloads;
    engine::RoutineHandle currentDownload;
    std::string progressSongId_;
    float progress_ = 0;
};

} // namespace game
