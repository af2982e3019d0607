#pragma once
// The arithmetic of the note-delay calibration, apart from the screen: the test song's notes, each
// matched at most once by the nearest tap within MATCH_SECONDS of its time; the mean lateness of
// the matched taps is the delay the player hears the music with. A set of taps counts as a
// measurement only when there are enough of them and they agree to within one beat of the song.

#include <string>
#include <vector>

namespace game {

/// What the taps of one run say.
struct NoteDelayMeasurement {
    enum class Verdict {
        NoTaps,     ///< nothing matched: the value set by hand stands
        TooFewTaps, ///< fewer than NoteDelayCalibration::MIN_TAPS matched
        Uneven,     ///< the matched taps are spread wider than one beat
        Ok,
    };
    Verdict verdict = Verdict::NoTaps;
    int taps = 0;
    /// Mean lateness in ms (positive: the tap came after the note's time).
    double meanMs = 0;
    /// Latest minus earliest lateness, in ms.
    double spreadMs = 0;
    /// The widest spread that still counts, in ms: one beat.
    double allowedSpreadMs = 0;
    /// The mean clamped to ±MAX_LATENCY_TIME (what Apply puts on the slider).
    float delayMs = 0;
    /// For the player: the measurement, or why nothing can be saved.
    std::string message;
};

/// Taps against the notes of one song.
class NoteDelayCalibration {
public:
    /// A tap farther than this from every untouched note is ignored.
    static constexpr double MATCH_SECONDS = 1.0;
    /// Matched taps needed before a mean counts.
    static constexpr int MIN_TAPS = 4;

    /// The notes' song times in seconds (any order) and the song's tempo; forgets every tap. A
    /// tempo of 0 or less allows a spread of MATCH_SECONDS.
    void Reset(std::vector<float> noteTimes, int bpm);
    /// Forgets the taps, keeps the notes.
    void ClearTaps();
    /// Matches a tap at song time `musicTime` to the nearest untouched note within MATCH_SECONDS
    /// (both ends included); the note's index, or -1 when none is near.
    int AddTap(double musicTime);
    /// The lateness in ms of each matched tap, in tap order.
    const std::vector<double>& offsets() const { return offsets_; }
    /// Whether note `index` has been matched.
    bool IsTouched(int index) const;
    /// The verdict on the taps so far.
    NoteDelayMeasurement Measure() const;
    /// One beat in ms (MATCH_SECONDS when the tempo is unknown).
    double BeatMs() const;

private:
    std::vector<float> notes_;
    std::vector<bool> touched_;
    std::vector<double> offsets_;
    int bpm_ = 0;
};

} // namespace game
