#pragma once
// The chart of the song being played. LevelData finds the chart text, reads it in either form,
// and keeps two lists: the notes as read (boxesOriginal) and the play list (boxes), one copy per
// note, which the note mapping, the thinning of simultaneous rows and the spawner work on. It also
// answers the chart questions of the song clock, the spawner and the voice features.
//
// Run-time inputs come in as plain values: ChartPlayOptions (configuration, settings, level
// controller) and ChartNoteMapping (the stage's mapping asset), both set before loading.

#include "game/songs/BPMInfo.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/ChartNoteMapping.h"
#include "game/songs/ChartPlayOptions.h"
#include "game/songs/ChartSources.h"
#include "game/songs/Level.h"
#include "game/songs/ParsedChart.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// The parsed chart of one song at one difficulty, with its play list and tempo stretches.
class LevelData {
public:
    virtual ~LevelData() = default;

    /// The play list: one copy of every parsed note, in time order.
    std::vector<BoxBaseData> boxes;
    /// The notes as read, in time order; boxes[i] is the copy of boxesOriginal[i].
    std::vector<BoxBaseData> boxesOriginal;
    /// Added to the base scroll speed.
    float offsetSpeed = 0.0f;
    /// The compact form's minimum hold length; 0 for the long form.
    std::int32_t minLength = 0;
    /// Number of notes read.
    std::int32_t numNote = 0;
    /// The chart's tempo.
    std::int32_t bpm = 0;
    /// Set with the scene, not by loading; read by the tile-hop mode.
    float startTime = 0.0f;
    /// Set with the scene, not by loading; read by the tile-hop mode.
    float endTime = 0.0f;
    /// Integer average pitch of the player-side (or player-voice) notes.
    std::int32_t averageHeroMidi = 0;
    /// Integer average pitch of the opponent-side (or opponent-voice) notes.
    std::int32_t averageOpMidi = 0;
    /// The long-form header; none for a compact chart.
    std::optional<LevelSong> level;
    /// The stage's note mapping; none for a chart without a stage or a stage without mapping.
    std::optional<ChartNoteMapping> noteMapping;
    /// Values the load and the thinning depend on; set before Init.
    ChartPlayOptions options;
    /// Play-list index of the last note GetNextNote returned; -1 before the first.
    std::int32_t lastFetchedIndex = -1;
    /// Tempo stretches before each tempo change, in time order.
    std::vector<BPMInfo> listBPMChanged;
    /// Number of notes averaged into averageHeroMidi.
    std::int32_t heroMidiCount = 0;
    /// Number of notes averaged into averageOpMidi.
    std::int32_t opMidiCount = 0;

    /// Loads the main chart named fileName (song file id + difficulty text) from the first source
    /// that has a readable chart; see ChartSources.h for the game's order. A text that is not a
    /// chart is logged and the next source is tried. False when no source has one: the lists stay
    /// empty and the caller returns to the home scene.
    bool Init(std::string_view fileName, const std::vector<ChartSource>& sources,
              std::optional<ChartNoteMapping> mapping);
    /// Loads a chart from a given text (the stage's voice chart); the note mapping is kept. False
    /// when the text is not a chart.
    bool Init(std::string_view assetName, std::string_view chartText);

    /// Reads a long-form text and builds the play list; none when the text is not a chart.
    virtual std::optional<LevelSong> LoadV2(std::string_view text);
    /// Reads a compact text and builds the play list; false when the text is not a chart.
    virtual bool LoadCompact(std::string_view text);

    /// Copies the parsed notes into a new play list and records a tempo stretch for every note
    /// that changes the tempo. Side conversion runs first when the stage has a mapping.
    void BuildPlayList();
    /// Moves a note with value 4 to 7 to the other side when the stage's mapping asks for it.
    void ApplySideConversion(BoxBaseData& note) const;
    /// Applies the note mapping to the play list and thins rows of simultaneous notes; may be run
    /// again (debug tools do), giving the same mapping.
    virtual void ProcessData();

    /// The unspawned notes that have become due (start_time <= time) since the last call.
    std::vector<BoxBaseData> GetNextNote(float time);
    /// Gives every note its drawing-order offset among overlapping notes of its lane and side, for
    /// a scroll speed (world units per second) and box size (world units, the configured "DBSIZE").
    void CalculateOffsetSortingOrderForEachNote(float speed, float boxSize);
    /// Averages the pitch per side and turns every play-list note's value into its pitch mod 4.
    void CaculateMidi();
    /// Run on the voice chart: gives each voice note the singer(s) of the main-chart notes whose
    /// window [start - before beats, start + after beats] (ends excluded) holds it, fills the gaps
    /// from the previous note and averages the pitch per voice.
    void PrepareVoiceData(LevelData& mainChart, float voiceBpmBefore, float voiceBpmAfter,
                          bool isSwapCharacter);

    /// Seconds per beat; 0 when the chart has no usable tempo.
    float TimePerBeat() const;

private:
    bool LoadText(std::string_view text);
    void Adopt(ParsedChart&& chart);
    void ThinSimultaneousRows();
};

} // namespace game
