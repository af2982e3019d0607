/*
 * Plays lists of clips when an object is shown or hidden, and finds effect clips by name. Showing
 * goes through PlayClips, at once or from a coroutine after the delay, which sorts clips by length
 * into music and effects. Hiding treats its clips as effects whatever their length.
 */
#include "game/presentation/widgets/PlaySoundOnShow.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/routine/Routine.h"
#include "game/core/audio/AudioKeys.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/audio/PlaceholderSounds.h"

#include <string>

namespace game {

namespace {
engine::Routine PlayAfter(const PlaySoundOnEnable* owner, float seconds) {
    // The coroutine holds a plain pointer, so the owner has to outlive this wait.
    co_await engine::Seconds{seconds};
    owner->PlayClips();
}
} // namespace

engine::audio::AudioClipPtr LoadEffectClip(std::string_view name) {
    // Runs on each call, ahead of both Load calls, so callers need no set-up of their own.
    engine::audio::RegisterAudioClipLoader();
    const std::string path = std::string(AudioKeys::FolderOf(AudioChannel::SFX)) + std::string(name);
    if (engine::res::Resources::FindFile(path, engine::audio::AudioClipExtensions()))
        return engine::res::Resources::Load<engine::audio::AudioClip>(path);
    const std::optional<std::string> placeholder = PlaceholderSoundPath(name);
    return placeholder ? engine::res::Resources::Load<engine::audio::AudioClip>(*placeholder) : nullptr;
}

void PlaySoundOnEnable::OnEnable() {
    if (timeDelay > 0)
        StartCoroutine(PlayAfter(this, timeDelay));
    else
        PlayClips();
}

void PlaySoundOnEnable::PlayClips() const {
    AudioManager2* audio = AudioManager2::Instance();
    for (const auto& clip : listAudioClip) {
        if (!clip) continue;
        ENGINE_LOG_DEBUG("'{}' shown: sounds {}", gameObject()->name, clip->Name());
        // The comparison is strict: a clip of exactly 10 s is still an effect, while one of 10.5 s
        // goes to the music player.
        if (clip->Length() > MUSIC_MIN_SECONDS)
            audio->PlayBGMusic(clip, true);
        else
            audio->PlaySFX(clip);
    }
}

void PlaySoundOnDisable::OnDisable() {
    // Going away with its scene (or the run) is not being hidden, and the audio may be gone by then.
    if (IsDestroyRequested() || gameObject()->IsDestroyRequested()) return;
    AudioManager2* audio = AudioManager2::Instance();
    for (const auto& clip : listAudioClip) {
        if (!clip) continue;
        ENGINE_LOG_DEBUG("'{}' hidden: sounds {}", gameObject()->name, clip->Name());
        audio->PlaySFX(clip);
    }
}

} // namespace game
