#pragma once
// A stage's video: a packaged file, a file in the data folder, or an http(s) address streamed into
// the data folder's video cache (kept under a name made from the address, never from the address's
// own path). A downloaded body is used only when it is a 2xx answer of bounded size that opens as a
// video with a first frame; anything else is removed and reported as a load error. Frames are
// decoded as the video's time passes and drawn by the object's sprite; the video's own sound plays
// through the mixer when asked for. Readiness and errors arrive through StageVideo's events.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Fields.h"
#include "engine/routine/Routine.h"
#include "game/songs/StageVideo.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {
class AudioSource;
}
namespace engine::services {
class VideoFile;
}

namespace engine::gfx {
class Texture;
}

namespace game {

/// The video's own sound as stereo floats at the output rate, as far as a video that plays until
/// `playsUntil` seconds is heard: the track is decoded only that far, and not at all (logged, as
/// `what`) when that is longer than StageVideoPlayer::MAX_SOUND_SECONDS.
std::vector<float> VideoSoundSamples(const engine::services::VideoFile& file, double playsUntil,
                                     const std::string& what);

/// The video's current frame as a texture; none before its first frame.
std::shared_ptr<engine::gfx::Texture> VideoFrameTexture(const engine::services::VideoFile& file,
                                                        const std::string& name);

/// Draws the video's current frame by the object's sprite renderer, `worldHeight` units high
/// (100 pixels a unit when 0); nothing without a renderer or a frame.
void ShowVideoFrame(engine::GameObject& object, const engine::services::VideoFile& file, float worldHeight,
                    const std::string& name);

/// A stage video player.
class StageVideoPlayer : public engine::Component, public StageVideo {
public:
    ENGINE_COMPONENT(StageVideoPlayer)

    /// Largest video body taken from a download.
    static constexpr std::size_t MAX_DOWNLOAD_BYTES = 64u << 20;
    /// Longest stretch of a video's own sound that is played. The sound is held decoded (ten
    /// minutes of it is 230 MB); a video that would play longer plays silent.
    static constexpr double MAX_SOUND_SECONDS = 600.0;
    /// Folder of the data folder that keeps downloaded videos.
    static constexpr const char* CACHE_FOLDER = "StageVideo";

    /// Where the video comes from (see the header note).
    std::string url;
    /// Size of the drawn picture in world units (its height; the width follows the video).
    float worldHeight = 4.0f;
    /// The stream's loading indicator; may be none.
    engine::Ref<engine::GameObject> loadingIndicator;

    /// Length of the video in seconds.
    float length = 0.0f;
    /// The preload has reached the first frame and its seek is done.
    bool isPrepared = false;
    /// The video could not be loaded.
    bool hasError = false;
    /// The video has been played at least once.
    bool isPlayed = false;
    /// The video is playing now.
    bool isPlaying = false;

    StageVideoPlayer() = default;
    /// A copy opens its own file when it is prepared.
    StageVideoPlayer(const StageVideoPlayer& other);
    ~StageVideoPlayer() override;

    /// Seconds of the video's own sound held for play; 0 without any.
    double SoundLength() const;
    /// Asks for the first frame (clears the ready and error flags).
    void Prepare();
    /// Ready to start and seeked.
    bool IsReadyToStart() const { return isPrepared; }
    /// Plays (and marks the video played).
    void Play();
    /// Pauses.
    void Pause();

    void PrepareStream() override { Prepare(); }
    void PlayVideo() override { Play(); }
    void PauseVideo() override { Pause(); }
    void SeekVideo(double seconds) override;
    double VideoTime() const override { return position_; }
    double VideoLength() const override { return length; }
    bool IsVideoPlaying() const override { return isPlaying; }
    void SetVideoSpeed(float speed) override;
    void SetVideoSound(bool on) override { soundOn_ = on; }
    void SetLoadingIndicator(bool shown) override;

    void Update() override;
    void OnDestroy() override;

    /// The cache file of a downloaded address, relative to the data folder.
    static std::string CacheName(const std::string& address);
    /// Registers the type for stage files.
    static void RegisterComponentType();
    static void describe(engine::res::Fields<StageVideoPlayer>& f);

private:
    engine::Routine Download(std::string address, std::uint64_t load);
    bool OpenFile(const std::filesystem::path& path);
    void Fail(const std::string& why);
    void ShowFrame();

    std::shared_ptr<engine::services::VideoFile> file_;
    std::filesystem::path path_;
    engine::audio::AudioClipPtr sound_;
    std::shared_ptr<engine::audio::AudioSource> source_;
    double position_ = 0.0;
    float speed_ = 1.0f;
    bool soundOn_ = false;
    std::uint64_t load_ = 0;
};

} // namespace game
