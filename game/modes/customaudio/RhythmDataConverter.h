#pragma once
// Lets the player play a stage's chart to an audio file of their own: the file is decoded, its
// onsets are counted (the notes stay the chosen stage's), the clip becomes the music of the next
// game, the player picks a character, and after a rewarded ad a free-play game starts on the stage
// chosen in the stage picker (a random song's when none is).
//
// The player hands the file over by dropping it on the window or naming it on the command line
// (CustomAudioRoad); the converter's scene then runs the flow once for that file.

#include "engine/audio/AudioClip.h"
#include "engine/audio/OnsetAnalysis.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/modes/GameMode.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class CharacterSelect;

/// The flow from a player's audio file to a game that plays it.
class RhythmDataConverter : public engine::Component {
public:
    ENGINE_COMPONENT(RhythmDataConverter)
    RhythmDataConverter() = default;
    /// A copy has the clip and the picker, not the analysis in progress.
    RhythmDataConverter(const RhythmDataConverter& other)
        : engine::Component(other), audioClip(other.audioClip), rhythmData(other.rhythmData),
          characterSelect(other.characterSelect), statusText(other.statusText) {}

    /// The scene the converter lives in.
    static constexpr const char* SCENE = "DataConvert";
    /// Seconds of audio analysed in the frame the analysis starts.
    static constexpr double INITIAL_ANALYSIS_SECONDS = 5.0;
    /// Seconds of audio analysed in each later frame (the progress moves on every frame).
    static constexpr double ANALYSIS_SECONDS_PER_FRAME = 20.0;

    std::unique_ptr<engine::audio::OnsetAnalysis> analyzer; ///< the onset analysis of audioClip
    engine::audio::AudioClipPtr audioClip;                  ///< the clip loaded from the file
    std::vector<double> rhythmData;                         ///< the onsets found, in seconds
    engine::Ref<CharacterSelect> characterSelect;           ///< the character picker
    /// Shows the file being read and, once analysed, its onset count.
    engine::Ref<engine::ui::Text> statusText;

    /// The file the next converter scene works on; set by the road that brings the file in.
    static inline std::filesystem::path pendingFile;

    /// The entry bound to the converter's screen: does nothing (the file comes by the road).
    void StartLoadData() {}
    /// Decodes the local file at `url` and hands the clip to `onComplete`: no clip (and the line
    /// "File load error.\n" + why in the log) when it is not a local audio file that decodes.
    engine::Routine LoadAudioClipCor(std::string url,
                                     std::function<void(engine::audio::AudioClipPtr)> onComplete);
    /// Analyses audioClip with the progress on the loading overlay, makes it the next game's music
    /// and opens the character picker. Without a clip it stops, ends the cover and tells the player.
    engine::Routine AnalyseClipCor();
    /// The picker's next button: a rewarded ad, then the game.
    void WatchAdToStart();
    void OnStartAdWatched();
    /// Starts the game in `mod` on the chosen (or a random) stage and opens its scene, after an
    /// interstitial once the player has played enough games.
    engine::Routine StartGameCor(GameMode mod, bool isTryWeek);
    void OpenGameScene();
    /// Loads `scene`, showing its progress as a whole percentage on the loading overlay.
    static engine::Routine LoadGameSceneCor(std::string scene);
    void OnInterstitialAnswer(bool shown);
    void OnInterstitialClosed();
    /// True once the analysis of audioClip has gone through the whole clip.
    bool IsAnalysisDone() const;
    static engine::Routine WaitOneFrameCor();

    void Start() override;

private:
    engine::Routine RunFileCor(std::filesystem::path file);
    void SetStatus(const std::string& text);
    bool sceneOpened_ = false;
};

} // namespace game
