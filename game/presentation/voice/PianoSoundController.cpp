/*
 * Plays chart notes and piano keys on pooled voices. A play call takes a voice from GetVoice, sets
 * its clip, pitch and volume, and starts a routine that waits out the note and ends in
 * FadeAndReturn, which fades the voice and hands it back to the pool. GetVoice renews the voice's
 * lease on each use; the fade and the return carry that number and do nothing once it has changed,
 * so an old note cannot silence the voice's next one.
 */
#include "game/presentation/voice/PianoSoundController.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/presentation/Character.h"
#include "game/presentation/voice/PianoVoice.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
// Playback rate for a shift in semitones: 12 gives 2, -12 gives 0.5 and 0 leaves the clip as
// recorded.
float Semitones(float steps) {
    return std::pow(2.0f, steps / 12.0f);
}

engine::audio::AudioSource* SourceOf(engine::GameObject* voice) {
    PianoVoice* v = voice ? voice->GetComponent<PianoVoice>() : nullptr;
    return v ? &v->source() : nullptr;
}

// The voice, while it still plays the note that holds `lease`.
PianoVoice* Leased(engine::GameObject* voice, unsigned lease) {
    // Null when the voice is gone or its lease was renewed, so callers need only this one test.
    PianoVoice* v = voice ? voice->GetComponent<PianoVoice>() : nullptr;
    return v && v->lease() == lease ? v : nullptr;
}
} // namespace

PianoSoundController::~PianoSoundController() = default;

void PianoSoundController::Awake() {
    // When this stops here no pool is set up; GetVoice makes one on demand.
    if (!EnsureSingleInstance()) return;
    Instrument1 = engine::res::Resources::Load<engine::audio::AudioClip>(INSTRUMENT_PATH);
    if (!Instrument1) ENGINE_LOG_WARN("note player: no packaged instrument '{}'", INSTRUMENT_PATH);
    // One empty slot per piano key; PianoClip fills them as keys are played.
    listPianoNotes.assign(END_INDEX_NOTE - START_INDEX_NOTE + 1, nullptr);
    engine::GameObject* templ = engine::GameObject::Create("PianoVoice");
    templ->AddComponent<PianoVoice>();
    templ->transform()->SetParent(transform(), false);
    templ->SetActive(false);
    voiceTemplate_ = templ;
    // Comes last because Init hands the voice template to the pool's fill.
    Init();
}

void PianoSoundController::Init() {
    // Idle voices of the pool being replaced are let go; sounding ones join the new pool when their
    // fades complete.
    // The old pool's fill must not outlive the pool it fills.
    if (preCache_) StopCoroutine(preCache_);
    if (voicePool)
        for (const auto& handle : voicePool->freeObjects())
            if (engine::GameObject* idle = handle.Get()) engine::Destroy(idle);
    voicePool = std::make_unique<SceneObjectPool>();
    preCache_ = StartCoroutine(voicePool->PreCache(voiceTemplate_.Get(), transform(), PRECACHED_VOICES));
}

void PianoSoundController::SetInstOffsets(const std::vector<int>& offsets) {
    // PlaySound picks an offset by the lane's low two bits, hence four entries; a list of another
    // length, empty included, gives way to the defaults.
    InstOffsets = offsets.size() == 4 ? offsets : defaultInstOffsets;
}

engine::GameObject* PianoSoundController::GetVoice(unsigned& lease) {
    if (!voicePool) voicePool = std::make_unique<SceneObjectPool>();
    engine::GameObject* voice = voicePool->GetPooledObject();
    if (!voice) {
        voice = engine::GameObject::Create("PianoVoice");
        voice->AddComponent<PianoVoice>();
        voice->transform()->SetParent(transform(), false);
        // A voice made here must be registered as active, or ActiveVoices and StopSound would not
        // find it.
        voicePool->AddActive(voice);
    }
    // From here on, whatever still waits on the voice's earlier note holds an outdated lease.
    lease = voice->GetComponent<PianoVoice>()->Renew();
    return voice;
}

std::vector<engine::GameObject*> PianoSoundController::ActiveVoices() const {
    std::vector<engine::GameObject*> result;
    if (voicePool)
        for (const auto& handle : voicePool->activeObjects())
            if (engine::GameObject* voice = handle.Get()) result.push_back(voice);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Chart notes

void PianoSoundController::PlaySound(const BoxBaseData& data, Character* character, int lane) {
    // A character with its voice enabled sings the note instead, and the lane plays no part.
    if (character && character->IsVoiceEnabled()) {
        PlaySoundFont(data, *character);
        return;
    }
    engine::audio::AudioClipPtr clip;
    if (lane >= 0 && static_cast<std::size_t>(lane) < customInstruments.size())
        clip = customInstruments[lane];
    // Lanes repeat every four: lane 5 uses entry 1. The remainder keeps the index valid for a
    // shorter list.
    const int root =
        InstOffsets.empty() ? baseKey : InstOffsets[static_cast<std::size_t>(lane & 3) % InstOffsets.size()];
    unsigned lease = 0;
    engine::GameObject* voice = GetVoice(lease);
    engine::audio::AudioSource& source = *SourceOf(voice);
    source.SetClip(clip);
    source.Stop();
    source.SetVolume(1.0f);
    // The root is the key at which the clip sounds unshifted: key 64 over root 60 is 4 semitones
    // up, a rate of about 1.26.
    source.SetPitch(Semitones(static_cast<float>(data.midi - root)));
    // A lane without a clip still holds its voice for the note, silently.
    if (clip) source.Play();
    ENGINE_LOG_DEBUG("note player: key {} on lane {} plays '{}' at pitch {:.3f}", data.midi, lane,
                     clip ? clip->Name() : std::string("nothing"), source.Pitch());
    StartCoroutine(ReleaseVoiceCor(voice, lease, data.length));
}

// Moves the key by whole octaves until it lies within 12 semitones of the root, both ends
// included, which keeps the rate between 0.5 and 2. For root 60, key 85 becomes 73, then 61, while
// 72 stays.
int PianoSoundController::FoldKey(int key, int root) {
    while (key > root + 12) key -= 12;
    while (key < root - 12) key += 12;
    return key;
}

void PianoSoundController::PlaySoundFont(const BoxBaseData& data, Character& character) {
    SoundFontData* font = character.soundFontData.get();
    const int key = data.midi + (font ? font->offsetKey : 0);
    const SFZItem* region = font ? font->FindItem(key) : nullptr;
    // Tested before GetVoice, so a key without a region takes no voice from the pool.
    if (!region || !font->SfzClip) {
        ENGINE_LOG_WARN("note player: no voice region for key {}", key);
        return;
    }
    // Kept in a member because SustainSoundFontCor divides by it too; the floor of 1 rules out a
    // division by zero.
    sampleRate = std::max(1, font->soundSampleRate);
    const float length = data.length <= 0.01f ? minLength : data.length;
    const int root = region->GetRootKey();
    const float pitch = Semitones(static_cast<float>(FoldKey(key, root) - root));
    unsigned lease = 0;
    engine::GameObject* voice = GetVoice(lease);
    engine::audio::AudioSource& source = *SourceOf(voice);
    source.SetClip(font->SfzClip);
    source.SetPitch(pitch);
    source.Stop();
    source.SetVolume(1.0f);
    // The font's regions share one clip, so the note starts at its region's offset: 22050 samples
    // at a rate of 44100 is 0.5 seconds in.
    source.SetTime(static_cast<double>(region->offset) / sampleRate);
    source.Play();
    StartCoroutine(SustainSoundFontCor(voice, lease, length, *region));
}

// ---------------------------------------------------------------------------------------------
// Piano keys

void PianoSoundController::playSound(int key, float length, bool /*flag*/, float volume) {
    // The volume stays set for later PlayPianoNote calls as well.
    noteVolume = volume;
    PlayPianoNote(key, length);
}

engine::audio::AudioClipPtr PianoSoundController::PianoClip(int key) {
    // The key must not be below START_INDEX_NOTE, or the unsigned index wraps to a huge value;
    // PlayPianoNote checks the range first.
    const auto index = static_cast<std::size_t>(key - START_INDEX_NOTE);
    if (listPianoNotes.size() <= index) listPianoNotes.resize(index + 1);
    // The set is 88 files: each loads the first time its key plays, not with the scene.
    if (!listPianoNotes[index])
        listPianoNotes[index] = engine::res::Resources::Load<engine::audio::AudioClip>(
            std::string(PIANO_FOLDER) + "key_" + std::to_string(key));
    return listPianoNotes[index];
}

void PianoSoundController::PlayPianoNote(int key, float length) {
    unsigned lease = 0;
    engine::GameObject* voice = GetVoice(lease);
    engine::audio::AudioSource& source = *SourceOf(voice);
    source.Stop();
    engine::audio::AudioClipPtr clip;
    if (key >= START_INDEX_NOTE && key <= END_INDEX_NOTE) {
        // Each key in range has its own recording, so it plays unshifted.
        source.SetPitch(1.0f);
        clip = PianoClip(key);
    } else {
        ENGINE_LOG_WARN("PLAY UNWANT NOTE ID {}", key);
        clip = Instrument1;
        // Outside the range a single instrument clip is shifted instead; it plays at its own pitch
        // for key baseKey + 45.
        source.SetPitch(Semitones(static_cast<float>(key - baseKey - 45)));
    }
    source.SetClip(clip);
    source.SetVolume(noteVolume);
    if (clip) source.Play();
    StartCoroutine(ReleaseVoiceCor(voice, lease, length));
}

// ---------------------------------------------------------------------------------------------
// Release, sustain and stop

void PianoSoundController::FadeAndReturn(engine::Ref<engine::GameObject> voice, unsigned lease) {
    if (!Leased(voice.Get(), lease)) return;
    engine::Ref<PianoSoundController> self(this);
    // If the lease changes in mid-fade, the tween runs on without touching the voice. Naming this
    // controller as target lets StopAll kill the fades still running.
    engine::tween::To(
        [voice, lease] {
            PianoVoice* v = Leased(voice.Get(), lease);
            return v ? v->source().Volume() : 0.0f;
        },
        [voice, lease](float volume) {
            if (PianoVoice* v = Leased(voice.Get(), lease)) v->source().SetVolume(volume);
        },
        0.0f, minLength)
        .SetTarget(this)
        .OnComplete([self, voice, lease] {
            if (self && self->voicePool && Leased(voice.Get(), lease))
                self->voicePool->ReturnToPool(voice.Get());
        });
}

engine::Routine PianoSoundController::ReleaseVoiceCor(engine::Ref<engine::GameObject> voice, unsigned lease,
                                                      float length) {
    if (!voice) co_return;
    co_await engine::Seconds{length};
    FadeAndReturn(voice, lease);
}

// The region is taken by value because the routine outlives the call that looked it up.
engine::Routine PianoSoundController::SustainSoundFontCor(engine::Ref<engine::GameObject> voice,
                                                          unsigned lease, float length, SFZItem region) {
    engine::audio::AudioSource* source = SourceOf(voice.Get());
    if (!source) co_return;
    // Dividing sample positions by rate and pitch gives seconds of playing time: 44100 samples at
    // a rate of 44100 and pitch 2 last 0.5 seconds.
    const double p = std::max(1e-3f, source->Pitch());
    const double sr = std::max(1, sampleRate);
    double timeLength = length;
    // A note no longer than its region needs no loop.
    if (timeLength <= (region.end - region.offset) / sr / p) {
        co_await engine::Seconds{timeLength};
    } else {
        const double start = region.offset / sr / p;
        const double end = region.end / sr / p;
        const double loopStart = region.loop_start / sr / p;
        // A loop end of 0 means the loop runs to the region's end.
        const double loopEnd = (region.loop_end > 0 ? region.loop_end : region.end) / sr / p;
        const double timeLoop = loopEnd - loopStart;
        co_await engine::Seconds{loopEnd - start};
        timeLength -= loopEnd - start;
        // A loop of no length would jump back for ever without the note moving on.
        while (timeLoop > 0 && timeLength + minLength > end - loopStart) {
            co_await engine::Seconds{timeLoop};
            // With 3 seconds left, a 1 second loop, a minLength of 0.1 and 1.5 seconds from loop
            // start to region end, two passes leave 1 second, as 1.1 no longer exceeds 1.5.
            timeLength -= timeLoop;
            // A stopped note's voice may be singing another note by now.
            PianoVoice* held = Leased(voice.Get(), lease);
            if (!held) co_return;
            source = &held->source();
            // This is a position in the clip, so unlike the waits it is not divided by the pitch.
            source->SetTime(region.loop_start / sr);
            if (!source->IsPlaying()) source->Play();
        }
        // The loop test counts minLength in, so the last pass can take the remaining time slightly
        // below zero.
        co_await engine::Seconds{std::max(0.0, timeLength)};
    }
    FadeAndReturn(voice, lease);
}

void PianoSoundController::StopSound() {
    if (!voicePool) return;
    // ActiveVoices returns a copy, so handing voices back does not disturb this walk.
    for (engine::GameObject* voice : ActiveVoices()) {
        if (PianoVoice* v = voice->GetComponent<PianoVoice>()) {
            v->source().Pause();
            // The stopped note's release and fade must not reach the voice's next note.
            v->Renew();
        }
        voicePool->ReturnToPool(voice);
    }
}

void PianoSoundController::StopAll() {
    // This also ends the routines and fades that would have returned sounding voices, so StopSound
    // has to return them itself.
    StopAllCoroutines();
    engine::tween::KillAll(this);
    StopSound();
    // Init's voice pre-fill is a routine too: the pool keeps what it has and grows on demand.
}

} // namespace game
