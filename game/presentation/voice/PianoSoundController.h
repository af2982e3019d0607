#pragma once
// The note player: turns chart notes into short tones on pooled voices. A tone comes from a
// character's sampled voice (a region of its sample bank, looped while the note is held), from an
// instrument clip per lane pitched to the note, or from a piano clip per key. Every voice is held
// for the note's length, faded out over `minLength` and handed back to the pool.
//
// Main thread only: waits are routines on this component and fades are tweens targeted at it, so
// stopping its routines and killing its tweens silences what is still scheduled. A wait or a fade
// acts only while its voice still carries the note it was scheduled for: StopSound ends every
// voice's note, so a voice stopped and taken again is not faded by what the old note left behind.

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/objects/Singleton.h"
#include "game/presentation/characters/SoundFontData.h"
#include "game/songs/BoxBaseData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Character;

/// Plays chart notes through the engine mixer.
class PianoSoundController : public SingletonComponent<PianoSoundController> {
public:
    /// Run-long and created by code: it is never copied.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    static constexpr int START_INDEX_NOTE = 21;
    static constexpr int END_INDEX_NOTE = 108;
    /// Packaged clip played for keys outside the piano set and for lanes without a voice.
    static constexpr const char* INSTRUMENT_PATH = "voices/instrument1";
    /// Packaged piano set: this folder + "key_" + the key number.
    static constexpr const char* PIANO_FOLDER = "voices/piano/";
    /// Voices made ready by Init.
    static constexpr int PRECACHED_VOICES = 4;

    /// Tone of keys outside the piano set and of lanes whose voice is missing.
    engine::audio::AudioClipPtr Instrument1;
    /// One instrument clip per lane (0 to 3).
    std::vector<engine::audio::AudioClipPtr> customInstruments;
    /// Reference key of Instrument1.
    int baseKey = 60;
    /// Lane roots used when a caller gives no valid set.
    std::vector<int> defaultInstOffsets{60, 62, 64, 66};
    /// Root key of each lane's instrument clip.
    std::vector<int> InstOffsets{48, 50, 52, 54};
    /// Clip of piano key k at index k - START_INDEX_NOTE; an entry still null loads on first use.
    std::vector<engine::audio::AudioClipPtr> listPianoNotes;
    /// The voices.
    std::unique_ptr<SceneObjectPool> voicePool;
    /// Volume of piano-key tones.
    float noteVolume = 1.0f;
    /// Shortest sound-font note and fade-out time of every tone, in seconds.
    float minLength = 0.2f;
    /// Sample rate of the sound-font banks' region positions.
    int sampleRate = 48000;

    PianoSoundController() = default;
    ~PianoSoundController() override;

    /// Singleton set-up, the packaged clips, then Init.
    void Awake() override;

    /// A new voice pool, with PRECACHED_VOICES voices made one per frame.
    void Init();
    bool checkInit() const { return true; }
    /// Exactly four entries become the lane roots; any other count gives the defaults.
    void SetInstOffsets(const std::vector<int>& offsets);
    /// Plays a chart note: from the character's sampled voice when it is enabled, else the lane's
    /// instrument clip pitched from the lane root.
    void PlaySound(const BoxBaseData& data, Character* character, int lane);
    /// Plays a chart note from the character's sampled voice, held and looped for its length.
    void PlaySoundFont(const BoxBaseData& data, Character& character);
    /// Plays piano key `key` for `length` seconds at `volume`.
    void playSound(int key, float length, bool flag, float volume);
    /// Pauses every active voice and hands it back to the pool.
    void StopSound();
    /// Stops the pending waits and fades as well as the sounds (a scene that ends).
    void StopAll();

    /// The key a sampled voice plays a key at: folded by whole octaves into root - 12 .. root + 12.
    static int FoldKey(int key, int root);
    /// The active voices (oldest first).
    std::vector<engine::GameObject*> ActiveVoices() const;

private:
    /// A voice for a new note; `lease` receives the note's hold on it.
    engine::GameObject* GetVoice(unsigned& lease);
    void PlayPianoNote(int key, float length);
    engine::audio::AudioClipPtr PianoClip(int key);
    engine::Routine ReleaseVoiceCor(engine::Ref<engine::GameObject> voice, unsigned lease, float length);
    engine::Routine SustainSoundFontCor(engine::Ref<engine::GameObject> voice, unsigned lease, float length,
                                        SFZItem region);
    void FadeAndReturn(engine::Ref<engine::GameObject> voice, unsigned lease);

    engine::Ref<engine::GameObject> voiceTemplate_;
    engine::RoutineHandle preCache_;
};

} // namespace game
