#pragma once
// The audio-analysis library, opened when a clip is first analysed rather than linked: its own
// dependencies are some eighty shared libraries (video codecs among them), and every start of a
// run that analyses nothing (every song run) would pay for loading them. The functions are looked
// up once into a table; a library or function that is missing leaves the table unusable, with the
// reason.

#include <aubio/aubio.h>
#include <string>

namespace engine::audio {

/// The analysis functions OnsetAnalysis and BeatTracker call, filled from the loaded library.
struct AubioLibrary {
    decltype(&::new_aubio_onset) new_aubio_onset = nullptr;
    decltype(&::del_aubio_onset) del_aubio_onset = nullptr;
    decltype(&::aubio_onset_do) aubio_onset_do = nullptr;
    decltype(&::aubio_onset_get_last_s) aubio_onset_get_last_s = nullptr;

    decltype(&::new_aubio_tempo) new_aubio_tempo = nullptr;
    decltype(&::del_aubio_tempo) del_aubio_tempo = nullptr;
    decltype(&::aubio_tempo_do) aubio_tempo_do = nullptr;

    decltype(&::new_aubio_pvoc) new_aubio_pvoc = nullptr;
    decltype(&::del_aubio_pvoc) del_aubio_pvoc = nullptr;
    decltype(&::aubio_pvoc_do) aubio_pvoc_do = nullptr;

    decltype(&::new_fvec) new_fvec = nullptr;
    decltype(&::del_fvec) del_fvec = nullptr;
    decltype(&::fvec_get_sample) fvec_get_sample = nullptr;
    decltype(&::fvec_set_sample) fvec_set_sample = nullptr;
    decltype(&::new_cvec) new_cvec = nullptr;
    decltype(&::del_cvec) del_cvec = nullptr;

    /// The table, loading the library on the first call (later calls only read it; any thread).
    /// Null when it cannot be loaded; `error` then says what is missing.
    static const AubioLibrary* Get(std::string* error = nullptr);

    /// Whether the library has been loaded (without loading it).
    static bool IsLoaded();
};

} // namespace engine::audio
