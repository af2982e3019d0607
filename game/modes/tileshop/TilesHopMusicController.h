#pragma once
// The tile-hop mode's song clock. It reads the tile form of the chart (holds already cut into
// 0.2 s tiles) and hands its notes out one by one: ahead of time to the track for the playing side,
// as they fall due to the controller for the opponent's side. A note handed out stays taken until
// the next reset, so no note is sung or placed twice.

#include "game/songs/MusicController.h"
#include "game/songs/TilesHopLevelData.h"

#include <cstdint>

namespace game::TilesHop {

/// The music controller of "TilesHopGame".
class TilesHopMusicController : public MusicController {
public:
    ENGINE_COMPONENT(TilesHopMusicController)

    /// Seconds from the end of audio loading to the track's reset.
    static constexpr float TRACK_RESET_DELAY = 1.0f;

    /// Index of the last opponent note handed out.
    std::int32_t currentOpNoteIndex = 0;

    /// The tile chart; null before InitLevelData.
    TilesHopLevelData* TilesData() const;
    /// The chart's tiles (empty before loading).
    std::vector<SectionNoteData>* Notes() const;

    void InitLevelData(Song& song) override;
    /// Flags as the base, but able to start at once; every tile untaken; the playing side's
    /// cursor after the last tile before the level's start time.
    void resetData() override;
    /// Every untaken tile before `time` (both sides) becomes taken.
    void SkipNoteToTime(float time) override;
    /// Skips to the song's start time (playing and pausing the music around the jump) and resets
    /// the track a second later; the game starts after that.
    void OnMusicLoaded() override;

    /// Takes the next untaken tile of a side (true: the must-hit side); null when none is left.
    SectionNoteData* GetNextNote(bool side);
    /// The tile GetNextNote would take, without taking it.
    const SectionNoteData* GetNextNoteTemp(bool side) const;
    /// Takes the first untaken tile of the other side than `side` that is due before `time`; one
    /// per call.
    SectionNoteData* GetOpNoteByTime(float time, bool side);

private:
    void UntakeAll();
    engine::Routine ResetTrackLater();
};

} // namespace game::TilesHop
