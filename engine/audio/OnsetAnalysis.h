#pragma once
// Onsets of a whole clip, found with aubio's onset detector over the clip's samples mixed to mono.
// A long song takes a noticeable time to analyse, so the work is cut into slices a caller runs
// once a frame (Step) while it shows Progress(); the first slice covers the initial length given
// to Start, so a short clip is done in the frame it was started. Without the analysis library (or
// with a detector it cannot make) the analysis is done at once and failed, with the reason.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

/// One analysis of a clip's onsets.
class OnsetAnalysis {
public:
    OnsetAnalysis();
    ~OnsetAnalysis();
    OnsetAnalysis(const OnsetAnalysis&) = delete;
    OnsetAnalysis& operator=(const OnsetAnalysis&) = delete;

    /// Starts over on `clip` and analyses its first `initialSeconds` at once. A clip without samples
    /// in memory (length-only or streamed) or a null clip is done at once with no onsets.
    void Start(AudioClipPtr clip, double initialSeconds);
    /// Analyses up to `seconds` more of the clip; nothing once done.
    void Step(double seconds);
    /// True once the whole clip has been analysed (or there was nothing to analyse).
    bool IsDone() const { return done_; }
    /// True when the clip could not be analysed at all; Error() says why.
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    /// Share of the clip analysed, 0 to 1.
    float Progress() const;
    /// The onset times found so far, in seconds from the clip's start, ascending.
    const std::vector<double>& Onsets() const { return onsets_; }

private:
    struct Aubio; // the library's objects, alive while an analysis runs

    AudioClipPtr clip_;
    std::unique_ptr<Aubio> aubio_;
    std::int64_t position_ = 0; // next frame of the clip to analyse
    std::vector<double> onsets_;
    std::string error_;
    bool done_ = true;
};

} // namespace engine::audio
