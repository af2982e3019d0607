/*
 * Feeds a clip to aubio hop by hop and collects the times at which it reports an onset. Start
 * drops the previous run, creates the detector and runs the first Step; later Steps carry on from
 * position_ until the samples run out, then free the detector. Each path that sets done_ also
 * leaves aubio_ empty, so Step must test done_ before touching it.
 */
#include "engine/audio/OnsetAnalysis.h"

#include "engine/audio/AubioLibrary.h"
#include "engine/audio/AudioFormat.h"

#include <algorithm>

namespace engine::audio {

namespace {
// aubio's usual sizes for onsets at 44.1-48 kHz: about 21 ms windows, 10.7 ms apart.
constexpr uint_t WINDOW = 1024;
constexpr uint_t HOP = 512;
} // namespace

struct OnsetAnalysis::Aubio {
    explicit Aubio(const AubioLibrary& library) : lib(library) {}
    Aubio(const Aubio&) = delete;
    Aubio& operator=(const Aubio&) = delete;
    const AubioLibrary& lib;
    aubio_onset_t* onset = nullptr;
    fvec_t* hop = nullptr;
    fvec_t* found = nullptr;
    bool Usable() const { return onset && hop && found; }
    // Each pointer is tested because a failed Start destroys this with some objects never created.
    ~Aubio() {
        if (onset) lib.del_aubio_onset(onset);
        if (hop) lib.del_fvec(hop);
        if (found) lib.del_fvec(found);
    }
};

OnsetAnalysis::OnsetAnalysis() = default;
OnsetAnalysis::~OnsetAnalysis() = default;

void OnsetAnalysis::Start(AudioClipPtr clip, double initialSeconds) {
    aubio_.reset();
    onsets_.clear();
    error_.clear();
    position_ = 0;
    clip_ = std::move(clip);
    done_ = !clip_ || !clip_->HasSamples() || clip_->Samples() == 0;
    if (done_) return;
    const AubioLibrary* lib = AubioLibrary::Get(&error_);
    if (!lib) {
        done_ = true;
        return;
    }
    aubio_ = std::make_unique<Aubio>(*lib);
    aubio_->onset = lib->new_aubio_onset("default", WINDOW, HOP, static_cast<uint_t>(clip_->Frequency()));
    aubio_->hop = lib->new_fvec(HOP);
    aubio_->found = lib->new_fvec(1);
    if (!aubio_->Usable()) {
        aubio_.reset();
        error_ = "no onset detector for " + std::to_string(clip_->Frequency()) + " Hz";
        done_ = true;
        return;
    }
    Step(initialSeconds);
}

void OnsetAnalysis::Step(double seconds) {
    if (done_) return;
    const std::int64_t total = clip_->Samples();
    // At least one hop is analysed however small the slice: at 48000 Hz, 0.005 s is 240 frames,
    // raised to 512.
    const std::int64_t budget = std::max<std::int64_t>(
        HOP, static_cast<std::int64_t>(seconds * static_cast<double>(clip_->Frequency())));
    const std::int64_t end = std::min(total, position_ + budget);
    const int channels = clip_->Channels();
    const float* data = clip_->Data();
    const AubioLibrary& lib = aubio_->lib;
    while (position_ < end) {
        // Whole hops are always fed, with silence past the clip's end. A 1000-frame clip takes
        // two: the second has 488 real frames and 24 zeros, and position_ ends at 1024.
        for (uint_t i = 0; i < HOP; ++i) {
            const std::int64_t frame = position_ + i;
            float sum = 0;
            if (frame < total)
                for (int c = 0; c < channels; ++c) sum += data[frame * channels + c];
            lib.fvec_set_sample(aubio_->hop, sum / static_cast<float>(channels), i);
        }
        lib.aubio_onset_do(aubio_->onset, aubio_->hop, aubio_->found);
        if (lib.fvec_get_sample(aubio_->found, 0) != 0)
            onsets_.push_back(lib.aubio_onset_get_last_s(aubio_->onset));
        position_ += HOP;
    }
    if (position_ >= total) {
        done_ = true;
        aubio_.reset();
    }
}

float OnsetAnalysis::Progress() const {
    // Past this test position_ is below Samples(), so the share stays under 1 and the divisor is
    // not zero.
    if (done_ || !clip_) return 1.0f;
    return static_cast<float>(static_cast<double>(position_) / static_cast<double>(clip_->Samples()));
}

} // namespace engine::audio
