/*
 * Opens the aubio library at run time and keeps a table of its functions for the whole process.
 * Get reaches LoadInstalled, whose static result holds either a complete table or the reason for
 * the failure. A failure is kept too, so later calls return null with the same reason and do not
 * try again.
 */
#include "engine/audio/AubioLibrary.h"

#include "engine/debug/Log.h"

#include <atomic>
#include <dlfcn.h>
#include <type_traits>

namespace engine::audio {
namespace {

// The soname of the 0.4 series, whose headers the table's function types come from: the library's
// soname carries its ABI version, so only this one fits.
constexpr const char* INSTALLED = "libaubio.so.5";

// Separate from the static in LoadInstalled, so that IsLoaded can ask without starting the load,
// even while another thread is loading.
std::atomic<bool> gLoaded{false};

struct Loaded {
    AubioLibrary table;
    std::string error;
    bool ok = false;
};

bool Fill(AubioLibrary& table, void* handle, std::string& error) {
    bool complete = true;
    auto find = [&](auto& slot, const char* name) {
        // After the first missing function the remaining lookups do nothing, so the error names
        // that first one.
        if (!complete) return;
        if (void* symbol = ::dlsym(handle, name)) {
            // decltype of a reference parameter is a reference type; it is stripped to get the
            // function pointer type to cast to.
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
            return;
        }
        error = std::string("no function ") + name + " in " + INSTALLED;
        complete = false;
    };
// One name serves as both the field and the symbol. A function added to the table needs a line
// here too, or its pointer stays null while the load still succeeds.
#define OSTREBAY_FIND(name) find(table.name, #name)
    OSTREBAY_FIND(new_aubio_onset);
    OSTREBAY_FIND(del_aubio_onset);
    OSTREBAY_FIND(aubio_onset_do);
    OSTREBAY_FIND(aubio_onset_get_last_s);
    OSTREBAY_FIND(new_aubio_tempo);
    OSTREBAY_FIND(del_aubio_tempo);
    OSTREBAY_FIND(aubio_tempo_do);
    OSTREBAY_FIND(new_aubio_pvoc);
    OSTREBAY_FIND(del_aubio_pvoc);
    OSTREBAY_FIND(aubio_pvoc_do);
    OSTREBAY_FIND(new_fvec);
    OSTREBAY_FIND(del_fvec);
    OSTREBAY_FIND(fvec_get_sample);
    OSTREBAY_FIND(fvec_set_sample);
    OSTREBAY_FIND(new_cvec);
    OSTREBAY_FIND(del_cvec);
#undef OSTREBAY_FIND
    return complete;
}

const Loaded& LoadInstalled() {
    // Initialising a local static makes concurrent first callers wait for a single load.
    static const Loaded loaded = [] {
        Loaded l;
        // Kept open for the life of the process: reopening it would cost the start-up this avoids.
        void* handle = ::dlopen(INSTALLED, RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            l.error = why ? why : std::string(INSTALLED) + ": cannot be opened";
        } else if (!Fill(l.table, handle, l.error)) {
            // Fill may have set some pointers before it failed; they are cleared because they
            // would point into a library about to be closed.
            l.table = AubioLibrary{};
            ::dlclose(handle);
        } else {
            l.ok = true;
        }
        if (!l.ok) ENGINE_LOG_ERROR("audio: cannot load the audio analysis ({})", l.error);
        gLoaded = l.ok;
        return l;
    }();
    return loaded;
}

} // namespace

const AubioLibrary* AubioLibrary::Get(std::string* error) {
    const Loaded& loaded = LoadInstalled();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.table : nullptr;
}

bool AubioLibrary::IsLoaded() {
    return gLoaded;
}

} // namespace engine::audio
