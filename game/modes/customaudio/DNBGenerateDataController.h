#pragma once
// The beat recorder: plays a song's audio through the beat detector, notes the time of every beat
// it reports, and saves the list of times beside the song's other data, in the data folder under
// the song's id + ".dat" (a self-describing binary list of floats, in recording order).

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/modes/customaudio/BeatDetectionProcessor.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// Records the beat times of a song.
class DNBGenerateDataController : public engine::Component {
public:
    ENGINE_COMPONENT(DNBGenerateDataController)
    DNBGenerateDataController() = default;
    /// A copy records from the same source and processor; the source stays its first owner's.
    DNBGenerateDataController(const DNBGenerateDataController& other)
        : engine::Component(other), songID(other.songID), songName(other.songName), singer(other.singer),
          audioSource(other.audioSource), audioProcessor(other.audioProcessor), listNotes(other.listNotes) {}

    std::string songID;
    std::string songName;
    std::string singer;
    /// The source that plays the song.
    engine::audio::AudioSource* audioSource = nullptr;
    /// The source the recorder's scene made for it, when it did (audioSource then points at it).
    std::unique_ptr<engine::audio::AudioSource> ownedSource;
    engine::Ref<BeatDetectionProcessor> audioProcessor;
    bool isPlaying = false;
    /// Seconds since the recording started.
    float currentTime = 0;
    /// The beat times in seconds.
    std::vector<float> listNotes;
    /// The last spectrum the detector reported (a development view draws it).
    std::vector<float> lastSpectrum;

    /// The file name the beats of `id` are saved under (without ".dat"): the id with every
    /// character that is not a letter, digit, '-' or '_' replaced by '_', so that a song id never
    /// names a folder or a file outside the data folder.
    static std::string BeatFileName(const std::string& id);

    void StartGenerateData();
    /// Stops the song and saves the recorded times; false when they could not be saved.
    bool FinishGenerateData();
    void OnBeat();
    void DrawSpectrum(const std::vector<float>& spectrum);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::SignalConnection beatConnection_{}, spectrumConnection_{};
    bool subscribed_ = false;
};

} // namespace game
