#pragma once
// A clip that plays from a file shipped with the game (or kept in the data folder), as a stage's
// own animation does: no stream, no download, no preload step. The file opens on the first Play
// (or when its length is asked for), frames follow the game clock and are drawn by the object's
// sprite, the clip's sound plays through the mixer at the music volume. It raises `started` when
// it starts playing and `loopPointReached` when it reaches its end, where it stops on its last
// frame. A clip that cannot be opened is logged and left with `hasError` set; it never plays.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Camera.h"
#include "engine/res/Fields.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::audio {
class AudioSource;
}
namespace engine::services {
class VideoFile;
}

namespace game {

/// Plays a local video clip on its object's sprite.
class LocalVideoPlayer : public engine::Component {
public:
    ENGINE_COMPONENT(LocalVideoPlayer)

    /// Resource path of the clip ("video/stage-intro.avi"), else a path in the data folder.
    std::string clip;
    /// Height of the drawn picture in world units; the width follows the clip.
    float worldHeight = 4.0f;
    /// When set, the picture is drawn over that camera's whole view height, centred on it.
    engine::Ref<engine::gfx::Camera> targetCamera;

    /// Raised in the first frame the clip plays (also after a pause).
    engine::Signal<> started;
    /// Raised once the clip reaches its end.
    engine::Signal<> loopPointReached;

    LocalVideoPlayer() = default;
    /// A copy opens its own file.
    LocalVideoPlayer(const LocalVideoPlayer& other);
    ~LocalVideoPlayer() override;

    /// Seconds of the clip; opens it when needed; 0 when it cannot be opened.
    double length();
    /// Seconds into the clip.
    double time() const { return position_; }
    /// Plays from where it stands (from the start after Stop or the end).
    void Play();
    /// Holds the current frame.
    void Pause();
    /// Ends playback and goes back to the start.
    void Stop();
    /// The clip is playing now.
    bool isPlaying() const { return playing_; }
    /// The clip played to its end and has not been started again.
    bool isEnded() const { return ended_; }
    /// The clip could not be opened.
    bool hasError() const { return error_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Registers the type "LocalVideoPlayer" for stage files.
    static void RegisterComponentType();
    static void describe(engine::res::Fields<LocalVideoPlayer>& f);

private:
    bool Open();
    void ShowFrame();
    void FitToCamera();
    void StopSound();

    std::shared_ptr<engine::services::VideoFile> file_;
    std::filesystem::path path_;
    engine::audio::AudioClipPtr sound_;
    std::shared_ptr<engine::audio::AudioSource> source_;
    double position_ = 0.0;
    double length_ = 0.0;
    bool playing_ = false, ended_ = false, error_ = false, startPending_ = false;
};

} // namespace game
