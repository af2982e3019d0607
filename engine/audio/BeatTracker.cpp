/*
 * Collects mono samples into hops of 512 and runs aubio's tempo tracker and phase vocoder on each
 * full hop. What is left at the end of a call stays in the hop buffer, with filled_ as its length,
 * so the caller may split the sound anywhere. Without the library or one of its objects, feeding
 * returns 0 and the spectrum stays empty.
 */
#include "engine/audio/BeatTracker.h"

#include "engine/audio/AubioLibrary.h"

namespace engine::audio {

namespace {
constexpr uint_t WINDOW = 1024;
constexpr uint_t HOP = 512;
} // namespace

struct BeatTracker::Aubio {
    explicit Aubio(const AubioLibrary& library) : lib(library) {}
    Aubio(const Aubio&) = delete;
    Aubio& operator=(const Aubio&) = delete;
    const AubioLibrary& lib;
    aubio_tempo_t* tempo = nullptr;
    aubio_pvoc_t* pvoc = nullptr;
    fvec_t* hop = nullptr;
    fvec_t* beat = nullptr;
    cvec_t* grain = nullptr;
    bool Usable() const { return tempo && pvoc && hop && beat && grain; }
    // Each pointer is tested on its own because creation may have failed for some objects only.
    ~Aubio() {
        if (tempo) lib.del_aubio_tempo(tempo);
        if (pvoc) lib.del_aubio_pvoc(pvoc);
        if (hop) lib.del_fvec(hop);
        if (beat) lib.del_fvec(beat);
        if (grain) lib.del_cvec(grain);
    }
};

BeatTracker::BeatTracker(int rate) {
    // Without the library the tracker hears no beats (the load has logged why).
    const AubioLibrary* lib = AubioLibrary::Get();
    if (!lib) return;
    aubio_ = std::make_unique<Aubio>(*lib);
    aubio_->tempo = lib->new_aubio_tempo("default", WINDOW, HOP, static_cast<uint_t>(rate));
    aubio_->pvoc = lib->new_aubio_pvoc(WINDOW, HOP);
    aubio_->hop = lib->new_fvec(HOP);
    aubio_->beat = lib->new_fvec(1);
    aubio_->grain = lib->new_cvec(WINDOW);
}

BeatTracker::~BeatTracker() = default;

int BeatTracker::Feed(const float* mono, int count) {
    if (!aubio_ || !aubio_->Usable()) return 0;
    const AubioLibrary& lib = aubio_->lib;
    int beats = 0;
    for (int i = 0; i < count; ++i) {
        lib.fvec_set_sample(aubio_->hop, mono[i], filled_);
        // Starting with filled_ at 500, a call with 600 samples completes hops after samples 12
        // and 524 and leaves filled_ at 76.
        if (++filled_ < HOP) continue;
        filled_ = 0;
        lib.aubio_tempo_do(aubio_->tempo, aubio_->hop, aubio_->beat);
        if (lib.fvec_get_sample(aubio_->beat, 0) != 0) ++beats;
        lib.aubio_pvoc_do(aubio_->pvoc, aubio_->hop, aubio_->grain);
        spectrum_.assign(aubio_->grain->norm, aubio_->grain->norm + aubio_->grain->length);
    }
    return beats;
}

} // namespace engine::audio
