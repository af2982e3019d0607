#pragma once
// Beats of sound fed as it plays, found with aubio's tempo tracker. The caller hands it the mono
// samples of each stretch of music that played since the last call; a beat is reported in the
// call whose stretch holds it. The magnitude spectrum of the last analysed window comes along for
// a debug view.

#include <memory>
#include <vector>

namespace engine::audio {

/// A running beat detector.
class BeatTracker {
public:
    /// A tracker for sound at `rate` frames a second.
    explicit BeatTracker(int rate);
    ~BeatTracker();
    BeatTracker(const BeatTracker&) = delete;
    BeatTracker& operator=(const BeatTracker&) = delete;

    /// Analyses the next mono samples; the number of beats they hold.
    int Feed(const float* mono, int count);
    /// The magnitudes of the last analysed window, low to high frequency.
    const std::vector<float>& Spectrum() const { return spectrum_; }

private:
    struct Aubio; // the library's objects
    std::unique_ptr<Aubio> aubio_;
    unsigned filled_ = 0; // samples of the next hop already set
    std::vector<float> spectrum_;
};

} // namespace engine::audio
