/*
 * Plays a video against its own clock: Update moves position_ on and shows the matching frame,
 * while the sound runs in a separate AudioSource. SetVideo must come before Preload, which sets
 * either ready_ or error_, and Play does nothing until ready_ is set. position_ counts from the
 * start of the file, but the sound clip is cut to begin at startTime_, so the two differ by that
 * amount.
 */
#include "game/screens/popups/FileIntroVideoPlayer.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"
#include "engine/services/VideoFile.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/online/StageVideoPlayer.h"

#include <algorithm>

namespace game {

// A copy plays nothing of the original's: it opens its own file when preloaded.
FileIntroVideoPlayer::FileIntroVideoPlayer(const FileIntroVideoPlayer& other)
    : IntroVideoPlayer(other), target(other.target), url_(other.url_), startTime_(other.startTime_),
      endTime_(other.endTime_) {}

FileIntroVideoPlayer::~FileIntroVideoPlayer() = default;

void FileIntroVideoPlayer::SetVideo(const std::string& url, int startTime, int endTime) {
    url_ = url;
    // A negative start becomes 0. The end is kept as given, because 0 or less means playing to the
    // end of the file.
    startTime_ = std::max(0, startTime);
    endTime_ = endTime;
}

void FileIntroVideoPlayer::Preload() {
    ready_ = error_ = playing_ = false;
    file_.reset();
    const auto path = engine::res::Resources::FindFile(url_, {""});
    std::shared_ptr<engine::services::VideoFile> file =
        path ? engine::services::VideoFile::Open(*path) : nullptr;
    if (!file) {
        ENGINE_LOG_WARN("intro: the video '{}' cannot be opened", url_);
        error_ = true;
        return;
    }
    file_ = std::move(file);
    position_ = startTime_;
    // Decodes the frame at the start time now, so the image has a picture before Play and a file
    // without frames is caught here.
    file_->AdvanceTo(position_);
    if (file_->rgba().empty()) {
        ENGINE_LOG_WARN("intro: the video '{}' has no frame", url_);
        error_ = true;
        file_.reset();
        return;
    }
    // With a 12 second file, an end time of 20 or of 0 gives 12, and an end time of 8 gives 8.
    const double end = endTime_ > 0 ? std::min<double>(endTime_, file_->duration()) : file_->duration();
    std::vector<float> samples = VideoSoundSamples(*file_, end, "intro video " + url_);
    if (!samples.empty()) {
        // Only the part from the start time on plays.
        const std::size_t skip =
            std::min(samples.size(), static_cast<std::size_t>(startTime_) * engine::audio::OUTPUT_RATE * 2);
        // Two channels take OUTPUT_RATE * 2 samples a second: at a rate of 48000, a start of 3
        // seconds would drop 288000. The count is capped at the size, so a start past the end
        // empties the list instead of erasing out of range.
        samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(skip));
        sound_ =
            engine::audio::AudioClip::FromSamples(url_, std::move(samples), 2, engine::audio::OUTPUT_RATE);
    }
    ShowFrame();
    ready_ = true;
}

float FileIntroVideoPlayer::Length() const {
    if (!file_) return 0.0f;
    const double end = endTime_ > 0 ? std::min<double>(endTime_, file_->duration()) : file_->duration();
    // A start of 5 in a 12 second file with no end time gives 7; a start beyond the end gives 0,
    // not a negative length.
    return static_cast<float>(std::max(0.0, end - startTime_));
}

void FileIntroVideoPlayer::Play() {
    if (!ready_ || playing_) return;
    playing_ = true;
    if (!sound_) return;
    // The source is made on the first Play and only unpaused later, so it resumes where it
    // stopped. A video without sound still shows its frames.
    if (!source_) {
        source_ = std::make_shared<engine::audio::AudioSource>(engine::audio::AudioService::Get());
        source_->SetClip(sound_);
        source_->SetVolume(AudioManager2::musicVolume());
        source_->SetTime(position_ - startTime_);
        source_->Play();
    } else {
        source_->UnPause();
    }
}

void FileIntroVideoPlayer::Pause() {
    playing_ = false;
    if (source_) source_->Pause();
}

void FileIntroVideoPlayer::Update() {
    if (!playing_ || !file_) return;
    // Unscaled time keeps the picture in step with the sound when the game's time scale changes.
    position_ += engine::Time::unscaledDeltaTime();
    if (position_ - startTime_ >= Length()) {
        playing_ = false;
        return;
    }
    // The texture is rebuilt only when the decoder reports a new frame.
    if (file_->AdvanceTo(position_)) ShowFrame();
}

void FileIntroVideoPlayer::OnDestroy() {
    if (source_) source_->Stop();
    source_.reset();
    file_.reset();
}

void FileIntroVideoPlayer::ShowFrame() {
    engine::ui::Image* image = target.Get();
    if (!image || !file_) return;
    if (auto texture = VideoFrameTexture(*file_, "intro-frame"))
        image->sprite = engine::gfx::Sprite::FromTexture(texture);
}

} // namespace game
