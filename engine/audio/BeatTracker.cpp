#include "engine/audio/BeatTracker.h"

#include <aubio/aubio.h>

namespace engine::audio {

namespace {
constexpr uint_t WINDOW = 1024;
constexpr uint_t HOP = 512;
} // namespace

struct BeatTracker::Aubio {
    aubio_tempo_t* tempo = nullptr;
    aubio_pvoc_t* pvoc = nullptr;
    fvec_t* hop = nullptr;
    fvec_t* beat = nullptr;
    cvec_t* grain = nullptr;
    bool Usable() const { return tempo && pvoc && hop && beat && grain; }
    ~Aubio() {
        if (tempo) del_aubio_tempo(tempo);
        if (pvoc) del_aubio_pvoc(pvoc);
        if (hop) del_fvec(hop);
        if (beat) del_fvec(beat);
        if (grain) del_cvec(grain);
    }
};

BeatTracker::BeatTracker(int rate) : aubio_(std::make_unique<Aubio>()) {
    aubio_->tempo = new_aubio_tempo("default", WINDOW, HOP, static_cast<uint_t>(rate));
    aubio_->pvoc = new_aubio_pvoc(WINDOW, HOP);
    aubio_->hop = new_fvec(HOP);
    aubio_->beat = new_fvec(1);
    aubio_->grain = new_cvec(WINDOW);
}

BeatTracker::~BeatTracker() = default;

int BeatTracker::Feed(const float* mono, int count) {
    if (!aubio_->Usable()) return 0;
    int beats = 0;
    for (int i = 0; i < count; ++i) {
        fvec_set_sample(aubio_->hop, mono[i], filled_);
        if (++filled_ < HOP) continue;
        filled_ = 0;
        aubio_tempo_do(aubio_->tempo, aubio_->hop, aubio_->beat);
        if (fvec_get_sample(aubio_->beat, 0) != 0) ++beats;
        aubio_pvoc_do(aubio_->pvoc, aubio_->hop, aubio_->grain);
        spectrum_.assign(aubio_->grain->norm, aubio_->grain->norm + aubio_->grain->length);
    }
    return beats;
}

} // namespace engine::audio
