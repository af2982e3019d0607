#pragma once
// The intro player of this build: it plays a packaged video file (the intro's address is its
// resource path), decoding frames into the target image as real time passes and its sound through
// the mixer at the music volume.

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/screens/popups/IntroVideoPlayer.h"

#include <memory>
#include <string>

namespace engine::audio {
class AudioSource;
}
namespace engine::services {
class VideoFile;
}

namespace game {

/// Plays a local video file into an image.
class FileIntroVideoPlayer : public IntroVideoPlayer {
public:
    ENGINE_COMPONENT(FileIntroVideoPlayer)

    /// Where the frames are drawn.
    engine::Ref<engine::ui::Image> target;

    FileIntroVideoPlayer() = default;
    FileIntroVideoPlayer(const FileIntroVideoPlayer& other);
    ~FileIntroVideoPlayer() override;

    void SetVideo(const std::string& url, int startTime, int endTime) override;
    void Preload() override;
    void Play() override;
    void Pause() override;
    float Length() const override;
    bool IsReadyToStart() const override { return ready_; }
    bool IsSeekCompleted() const override { return ready_; }
    bool HasLoadError() const override { return error_; }

    void Update() override;
    void OnDestroy() override;

private:
    void ShowFrame();
    std::string url_;
    int startTime_ = 0, endTime_ = 0;
    std::shared_ptr<engine::services::VideoFile> file_;
    engine::audio::AudioClipPtr sound_;
    std::shared_ptr<engine::audio::AudioSource> source_;
    bool ready_ = false, error_ = false, playing_ = false;
    double position_ = 0.0;
};

} // namespace game
