/*
 * Plays a clip by adding the game clock's step to position_ in Update and moving the decoder to
 * that time. Open does the costly work once, on the first need: it finds the file, decodes a first
 * frame and takes out the sound. The sound runs in its own source, which Play, Pause and Stop keep
 * in line with the picture. Listeners may call back into the player from its signals, so the flags
 * are settled before each one is raised.
 */
#include "game/online/LocalVideoPlayer.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/services/VideoFile.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/stores/FileStore.h"
#include "game/online/StageVideoPlayer.h"

#include <cmath>
#include <optional>
#include <system_error>

namespace game {

// Takes over the settings only: position, flags, open file and signal listeners start fresh, so a
// failed original does not mark its copy as failed.
LocalVideoPlayer::LocalVideoPlayer(const LocalVideoPlayer& other)
    : engine::Component(other), clip(other.clip), worldHeight(other.worldHeight),
      targetCamera(other.targetCamera) {}

LocalVideoPlayer::~LocalVideoPlayer() = default;

void LocalVideoPlayer::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<LocalVideoPlayer>("LocalVideoPlayer");
}

void LocalVideoPlayer::describe(engine::res::Fields<LocalVideoPlayer>& f) {
    f.Field("clip", &LocalVideoPlayer::clip).Field("worldHeight", &LocalVideoPlayer::worldHeight);
}

bool LocalVideoPlayer::Open() {
    if (file_) return true;
    // A failure is remembered, so later calls neither search again nor repeat the warning.
    if (error_) return false;
    std::error_code ec;
    std::optional<std::filesystem::path> path;
    if (!clip.empty()) {
        path = engine::res::Resources::FindFile(clip, {""});
        // A resource hit that is not a regular file, such as a folder, also falls back to the data
        // folder.
        if (!path || !std::filesystem::is_regular_file(*path, ec))
            path = FileStore::ResolveInDataFolder(clip);
    }
    std::string why = "no such file";
    std::shared_ptr<engine::services::VideoFile> file;
    if (path && std::filesystem::is_regular_file(*path, ec)) {
        why.clear();
        file = engine::services::VideoFile::Open(*path, &why);
        // Decoding the first frame here shows whether the file has a picture at all, and gives
        // Play one to draw at once.
        if (file) file->AdvanceTo(0.0);
        if (file && file->rgba().empty()) why = "no frame";
    }
    if (!file || file->rgba().empty()) {
        ENGINE_LOG_WARN("video clip '{}' does not play: {}", clip, why);
        error_ = true;
        return false;
    }
    file_ = std::move(file);
    path_ = *path;
    length_ = file_->duration();
    std::vector<float> samples = VideoSoundSamples(*file_, length_, "video clip " + clip);
    // Without samples sound_ stays null, and the clip plays silently.
    if (!samples.empty())
        sound_ =
            engine::audio::AudioClip::FromSamples(clip, std::move(samples), 2, engine::audio::OUTPUT_RATE);
    return true;
}

double LocalVideoPlayer::length() {
    return Open() ? length_ : 0.0;
}

void LocalVideoPlayer::Play() {
    if (playing_ || !Open()) return;
    // After the end position_ equals the length, so without this rewind the next Update would end
    // the clip again.
    if (ended_) Stop();
    FitToCamera();
    ShowFrame();
    playing_ = true;
    if (sound_) {
        // A source left by Pause still holds its place and only needs resuming; after Stop there
        // is none, and a new one starts at position_.
        if (!source_) {
            source_ = std::make_shared<engine::audio::AudioSource>(engine::audio::AudioService::Get());
            source_->SetClip(sound_);
            source_->SetVolume(AudioManager2::musicVolume());
            source_->SetTime(position_);
            source_->Play();
        } else {
            source_->UnPause();
        }
    }
    // Told from the first frame it plays, as a decoder that starts in its own time would: a
    // listener woken together with the clip hears it.
    startPending_ = true;
}

void LocalVideoPlayer::Pause() {
    // Clearing startPending_ too means a clip paused before its first Update does not raise
    // `started` until it is played again.
    playing_ = startPending_ = false;
    if (source_) source_->Pause();
}

void LocalVideoPlayer::Stop() {
    playing_ = ended_ = startPending_ = false;
    StopSound();
    // A clip still at 0 needs no reopening.
    if (file_ && position_ > 0.0) {
        // The decoder only goes forward: back at the start is the file opened again.
        if (auto again = engine::services::VideoFile::Open(path_)) {
            file_ = std::move(again);
            file_->AdvanceTo(0.0);
        }
    }
    position_ = 0.0;
}

void LocalVideoPlayer::Update() {
    if (!playing_ || !file_) return;
    if (startPending_) {
        // Cleared before the signal, so that a listener which pauses and plays again gets its new
        // request kept.
        startPending_ = false;
        started.Emit();
        // A listener may have paused or stopped the clip, and its position must then not move.
        if (!playing_) return;
    }
    // The game clock: a clip stands still while the game is paused, as the waits around it do.
    position_ += engine::Time::deltaTime();
    // At 9.99 s of a 10 s clip, a step of 0.02 s is cut back to 10, so the last frame is what
    // stays on show.
    if (position_ >= length_) {
        position_ = length_;
        file_->AdvanceTo(position_);
        ShowFrame();
        playing_ = false;
        ended_ = true;
        StopSound();
        // Raised last, with the clip already marked as ended: a listener can call Play here to
        // loop it, and the return leaves that new run untouched.
        loopPointReached.Emit();
        return;
    }
    if (file_->AdvanceTo(position_)) ShowFrame();
}

// Enabling the object again does not resume the clip; that takes another Play.
void LocalVideoPlayer::OnDisable() {
    // A hidden clip is not heard.
    if (playing_) Pause();
}

void LocalVideoPlayer::OnDestroy() {
    StopSound();
    file_.reset();
}

void LocalVideoPlayer::StopSound() {
    if (source_) source_->Stop();
    // Dropping the source makes the next Play build a new one instead of resuming this one.
    source_.reset();
}

void LocalVideoPlayer::FitToCamera() {
    engine::gfx::Camera* camera = targetCamera.Get();
    if (!camera) return;
    const engine::Vec3 at = camera->transform()->position();
    const engine::Vec3 own = transform()->position();
    // Only x and y follow the camera; keeping its own z leaves the picture's depth in the scene
    // unchanged.
    transform()->SetPosition({at.x, at.y, own.z});
    // The picture's height is in the object's own units: a scaled stage would grow it past the view.
    const float scale = std::abs(transform()->lossyScale().y);
    // An orthographicSize of 5 is a view 10 units high; at a scale of 2 worldHeight becomes 5,
    // which is drawn 10 high. A scale near zero counts as 1 to avoid dividing by it.
    worldHeight = camera->orthographicSize * 2.0f / (scale > 1e-4f ? scale : 1.0f);
}

void LocalVideoPlayer::ShowFrame() {
    if (file_) ShowVideoFrame(*gameObject(), *file_, worldHeight, "video-clip-frame");
}

} // namespace game
