#include "engine/services/VideoLibrary.h"

#include "engine/debug/Log.h"

#include <atomic>
#include <dlfcn.h>
#include <iterator>
#include <type_traits>
#include <vector>

namespace engine::services {
namespace {

// The sonames of the libraries the headers above belong to: each library's soname carries its
// major version, and the table's function types come from these same headers, so only this ABI
// fits. Dependencies first, so that each opens against the ones already loaded.
#define OSTREBAY_SONAME(name, major) "lib" name ".so." AV_STRINGIFY(major)
constexpr const char* INSTALLED[] = {
    OSTREBAY_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    OSTREBAY_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    OSTREBAY_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    OSTREBAY_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    OSTREBAY_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
};
#undef OSTREBAY_SONAME

std::atomic<bool> gLoaded{false};

struct Loaded {
    VideoLibrary table;
    std::string error;
    bool ok = false;
};

const Loaded& LoadInstalled() {
    static const Loaded loaded = [] {
        Loaded l;
        l.ok = VideoLibrary::Load(l.table, INSTALLED, static_cast<int>(std::size(INSTALLED)), l.error);
        if (!l.ok) ENGINE_LOG_ERROR("video: cannot load the video decoder ({}); videos are skipped", l.error);
        gLoaded = l.ok;
        return l;
    }();
    return loaded;
}

} // namespace

bool VideoLibrary::Load(VideoLibrary& table, const char* const* libraries, int count, std::string& error) {
    // The libraries stay loaded for the life of the process: decoders may be in use on any thread
    // until exit, and reloading them would cost the start-up this avoids.
    std::vector<void*> handles;
    for (int i = 0; i < count; ++i) {
        void* handle = ::dlopen(libraries[i], RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            error = why ? why : std::string(libraries[i]) + ": cannot be opened";
            for (void* opened : handles) ::dlclose(opened);
            return false;
        }
        handles.push_back(handle);
    }
    bool complete = true;
    auto find = [&](auto& slot, const char* name) {
        if (!complete) return;
        for (void* handle : handles) {
            if (void* symbol = ::dlsym(handle, name)) {
                slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
                return;
            }
        }
        error = std::string("no function ") + name + " in the video libraries";
        complete = false;
    };
#define OSTREBAY_FIND(name) find(table.name, #name)
    OSTREBAY_FIND(avformat_open_input);
    OSTREBAY_FIND(avformat_find_stream_info);
    OSTREBAY_FIND(avformat_close_input);
    OSTREBAY_FIND(av_find_best_stream);
    OSTREBAY_FIND(av_read_frame);
    OSTREBAY_FIND(avcodec_alloc_context3);
    OSTREBAY_FIND(avcodec_free_context);
    OSTREBAY_FIND(avcodec_parameters_to_context);
    OSTREBAY_FIND(avcodec_open2);
    OSTREBAY_FIND(avcodec_send_packet);
    OSTREBAY_FIND(avcodec_receive_frame);
    OSTREBAY_FIND(av_packet_alloc);
    OSTREBAY_FIND(av_packet_free);
    OSTREBAY_FIND(av_packet_unref);
    OSTREBAY_FIND(av_frame_alloc);
    OSTREBAY_FIND(av_frame_free);
    OSTREBAY_FIND(av_frame_unref);
    OSTREBAY_FIND(av_strerror);
    OSTREBAY_FIND(sws_getCachedContext);
    OSTREBAY_FIND(sws_freeContext);
    OSTREBAY_FIND(sws_scale);
    OSTREBAY_FIND(swr_alloc_set_opts2);
    OSTREBAY_FIND(swr_init);
    OSTREBAY_FIND(swr_free);
    OSTREBAY_FIND(swr_get_out_samples);
    OSTREBAY_FIND(swr_convert);
#undef OSTREBAY_FIND
    if (!complete) {
        table = VideoLibrary{};
        for (void* handle : handles) ::dlclose(handle);
    }
    return complete;
}

const VideoLibrary* VideoLibrary::Get(std::string* error) {
    const Loaded& loaded = LoadInstalled();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.table : nullptr;
}

bool VideoLibrary::IsLoaded() {
    return gLoaded;
}

} // namespace engine::services
