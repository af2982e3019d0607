/*
 * Loads a stage's video from a packaged file, the data folder or a web address, then draws its
 * frames and plays its sound in step. Prepare starts the Download coroutine, which settles on a
 * path on disk and hands it to OpenFile; that fills file_, sound_, length and position_ and emits
 * the ready event, while load failures go through Fail. Afterwards Play, Pause and SeekVideo
 * change the state, and Update moves position_ on and asks the decoder for the matching frame. The
 * counter load_ ties each coroutine to the Prepare call that started it.
 */
#include "game/online/StageVideoPlayer.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"
#include "engine/services/VideoFile.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/stores/FileStore.h"
#include "game/online/ads/FetchAnswer.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

namespace game {

std::shared_ptr<engine::gfx::Texture> VideoFrameTexture(const engine::services::VideoFile& file,
                                                        const std::string& name) {
    if (file.rgba().empty()) return nullptr;
    const int w = file.width(), h = file.height();
    // The surface borrows the decoder's pixels instead of copying them, so the file must stay
    // alive and unadvanced until the surface is freed. A row is w * 4 bytes because each pixel has
    // four one-byte channels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(file.rgba().data()),
                                                              w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    auto texture = engine::gfx::Texture::FromSurface(surface, name);
    SDL_FreeSurface(surface);
    return texture;
}

void ShowVideoFrame(engine::GameObject& object, const engine::services::VideoFile& file, float worldHeight,
                    const std::string& name) {
    auto* renderer = object.GetComponent<engine::gfx::SpriteRenderer>();
    if (!renderer) return;
    auto texture = VideoFrameTexture(file, name);
    if (!texture) return;
    // A frame 1080 pixels high with a worldHeight of 4 gives 270 pixels per unit, so it is drawn 4
    // units high whatever its resolution.
    const float pixelsPerUnit = worldHeight > 0 ? static_cast<float>(file.height()) / worldHeight : 100.0f;
    renderer->sprite = engine::gfx::Sprite::FromTexture(texture, {0.5f, 0.5f}, pixelsPerUnit);
}

std::vector<float> VideoSoundSamples(const engine::services::VideoFile& file, double playsUntil,
                                     const std::string& what) {
    // Written as a negated test so that a NaN time is turned away together with zero and negative
    // ones.
    if (!(playsUntil > 0)) return {};
    if (playsUntil > StageVideoPlayer::MAX_SOUND_SECONDS) {
        ENGINE_LOG_WARN("{}: plays {:.0f} s, longer than the {:.0f} s its sound may last; it plays silent",
                        what, playsUntil, StageVideoPlayer::MAX_SOUND_SECONDS);
        return {};
    }
    return file.DecodeAudio(engine::audio::OUTPUT_RATE, playsUntil);
}

// Copies the settings alone: the open file, sound, flags and position start at their defaults.
// startTime and endTime belong to the StageVideo base, which is default-constructed here, so they
// are assigned in the body.
StageVideoPlayer::StageVideoPlayer(const StageVideoPlayer& other)
    : engine::Component(other), StageVideo(), url(other.url), worldHeight(other.worldHeight),
      loadingIndicator(other.loadingIndicator) {
    startTime = other.startTime;
    endTime = other.endTime;
}

StageVideoPlayer::~StageVideoPlayer() = default;

void StageVideoPlayer::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<StageVideoPlayer>("StageVideoPlayer");
}

void StageVideoPlayer::describe(engine::res::Fields<StageVideoPlayer>& f) {
    f.Field("url", &StageVideoPlayer::url)
        .Field("worldHeight", &StageVideoPlayer::worldHeight)
        .Field("startTime", &StageVideoPlayer::startTime)
        .Field("endTime", &StageVideoPlayer::endTime);
}

std::string StageVideoPlayer::CacheName(const std::string& address) {
    // FNV-1a of the whole address: the file's name never comes from what the server calls it.
    std::uint64_t hash = 1469598103934665603ull;
    // Bytes are taken as unsigned; a signed char above 0x7F would be sign-extended and change the
    // name on some platforms.
    for (unsigned char c : address) hash = (hash ^ c) * 1099511628211ull;
    char name[32];
    // Zero padding gives each name 16 hex digits, which with ".video" and the terminator takes 23
    // of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.video", static_cast<unsigned long long>(hash));
    return std::string(CACHE_FOLDER) + "/" + name;
}

// ---------------------------------------------------------------------------------------------
// Loading

void StageVideoPlayer::Prepare() {
    // Everything from the former load is dropped at once, so a Play before the new file is open
    // finds no old picture or sound to run.
    isPrepared = hasError = isPlaying = false;
    file_.reset();
    sound_.reset();
    if (source_) source_->Stop();
    source_.reset();
    SetLoadingIndicator(true);
    // Raising load_ makes any Download still waiting from an earlier Prepare stop at its next
    // check.
    StartCoroutine(Download(url, ++load_));
}

engine::Routine StageVideoPlayer::Download(std::string address, std::uint64_t load) {
    // Ready or failed is always told in a later frame than the request, as a stream would.
    co_await engine::NextFrame{};
    if (load != load_) co_return;
    const bool remote = address.starts_with("https://") || address.starts_with("http://");
    if (!remote) {
        auto path = engine::res::Resources::FindFile(address, {""});
        if (!path) path = FileStore::ResolveInDataFolder(address);
        std::error_code ec;
        // The error_code overload reports a file system error as false instead of throwing out of
        // the coroutine.
        if (!path || !std::filesystem::is_regular_file(*path, ec)) {
            Fail("no video file '" + address + "'");
            co_return;
        }
        if (OpenFile(*path)) ENGINE_LOG_INFO("stage video: '{}' ready ({:.1f} s)", address, length);
        co_return;
    }
    const std::string name = CacheName(address);
    FileStore store;
    if (!store.FileExists(name)) {
        std::optional<RawResponse> answer;
        co_await FetchAnswer(address, answer);
        // Checked again because another Prepare may have run during the download; a stale answer
        // must not be written or opened over the newer video.
        if (load != load_) co_return;
        if (!answer) {
            Fail("the video could not be downloaded");
            co_return;
        }
        if (answer->bytes.empty() || answer->bytes.size() > MAX_DOWNLOAD_BYTES) {
            Fail("the downloaded video is empty or too large");
            co_return;
        }
        // The body goes to the cache before it is tested, since OpenFile works from a path. An
        // empty result from WriteFile counts as failure.
        if (store.WriteFile(name, answer->bytes).empty()) {
            Fail("the downloaded video could not be kept");
            co_return;
        }
    }
    const auto path = FileStore::ResolveInDataFolder(name);
    if (!path || !OpenFile(*path)) {
        // Bytes that are no video are not kept for the next time.
        store.DeleteFile(name);
        co_return;
    }
    ENGINE_LOG_INFO("stage video: streamed '{}' ready ({:.1f} s)", address, length);
}

bool StageVideoPlayer::OpenFile(const std::filesystem::path& path) {
    std::string error;
    std::shared_ptr<engine::services::VideoFile> file = engine::services::VideoFile::Open(path, &error);
    if (!file) {
        Fail("the video does not open: " + error);
        return false;
    }
    // Decoding up to startTime here gives the stage a picture to show before play begins.
    file->AdvanceTo(startTime);
    if (file->rgba().empty()) {
        Fail("the video has no frame");
        return false;
    }
    // The members are set only once a frame exists, and length comes before the sound because it
    // limits how far the track is decoded.
    file_ = std::move(file);
    path_ = path;
    length = static_cast<float>(file_->duration());
    position_ = file_->frameTime();
    // Decoded here, on the frame thread: only as far as the video plays.
    std::vector<float> samples =
        VideoSoundSamples(*file_, endTime > 0 ? std::min<double>(endTime, length) : length,
                          "stage video " + path.filename().string());
    if (!samples.empty())
        sound_ = engine::audio::AudioClip::FromSamples(path.filename().string(), std::move(samples), 2,
                                                       engine::audio::OUTPUT_RATE);
    ShowFrame();
    // The flag is set before the event is emitted, so a listener that asks IsReadyToStart or calls
    // Play from its handler finds the player complete.
    isPrepared = true;
    SetLoadingIndicator(false);
    onReadyToStart.Emit();
    return true;
}

double StageVideoPlayer::SoundLength() const {
    return sound_ ? sound_->Length() : 0.0;
}

void StageVideoPlayer::Fail(const std::string& why) {
    ENGINE_LOG_WARN("stage video: {}", why);
    hasError = true;
    file_.reset();
    onLoadError.Emit();
}

// ---------------------------------------------------------------------------------------------
// Transport

void StageVideoPlayer::Play() {
    // Marked even when no file is open yet; in that case nothing starts, and Play has to be called
    // again once the video is ready.
    isPlayed = true;
    if (!file_) return;
    if (isPlaying) return;
    isPlaying = true;
    // soundOn_ is read nowhere else, so a change made by SetVideoSound during play takes effect at
    // the next Play after a pause.
    if (!soundOn_ || !sound_) return;
    // The source is made at the first play with sound and takes over the current speed and
    // position, so sound joins the picture where it stands. Later plays resume the same source.
    if (!source_) {
        source_ = std::make_shared<engine::audio::AudioSource>(engine::audio::AudioService::Get());
        source_->SetClip(sound_);
        source_->SetVolume(AudioManager2::musicVolume());
        source_->SetPitch(speed_);
        source_->SetTime(position_);
        source_->Play();
    } else {
        source_->UnPause();
    }
}

void StageVideoPlayer::Pause() {
    isPlaying = false;
    if (source_) source_->Pause();
}

void StageVideoPlayer::SeekVideo(double seconds) {
    seconds = std::max(0.0, seconds);
    // Compared with the time of the frame now held: with a frame at 12 s, a seek to 10 s reopens
    // the file, while one to 15 s just decodes on.
    if (file_ && seconds < file_->frameTime()) {
        // The decoder only goes forward: a seek back opens the file again.
        if (auto again = engine::services::VideoFile::Open(path_)) file_ = std::move(again);
    }
    if (file_) {
        file_->AdvanceTo(seconds);
        ShowFrame();
    }
    // The time is recorded and completion emitted even without an open file, though OpenFile later
    // replaces position_ with its first frame's time.
    position_ = seconds;
    if (source_) source_->SetTime(seconds);
    onSeekCompleted.Emit();
}

void StageVideoPlayer::SetVideoSpeed(float speed) {
    // Kept as well as passed on, because Update scales real time by it when no sound runs and Play
    // gives it to a new source.
    speed_ = speed;
    if (source_) source_->SetPitch(speed);
}

void StageVideoPlayer::SetLoadingIndicator(bool shown) {
    if (engine::GameObject* indicator = loadingIndicator.Get()) indicator->SetActive(shown);
}

void StageVideoPlayer::Update() {
    if (!isPlaying || !file_) return;
    // The video's own sound, when it plays, is its clock; otherwise real time is.
    if (source_ && source_->IsPlaying())
        position_ = source_->Time();
    else
        position_ += engine::Time::unscaledDeltaTime() * speed_;
    const double end = endTime > 0 ? std::min<double>(endTime, length) : length;
    if (position_ >= end) {
        // Held exactly at the end so VideoTime does not run past it; the picture drawn last stays
        // on the object.
        position_ = end;
        Pause();
        return;
    }
    // ShowFrame builds a new texture, so it runs only when the decoder reports that the frame
    // changed.
    if (file_->AdvanceTo(position_)) ShowFrame();
}

void StageVideoPlayer::OnDestroy() {
    if (source_) source_->Stop();
    source_.reset();
    file_.reset();
}

void StageVideoPlayer::ShowFrame() {
    if (file_) ShowVideoFrame(*gameObject(), *file_, worldHeight, "stage-video-frame");
}

} // namespace game
