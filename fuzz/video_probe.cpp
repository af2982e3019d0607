// Stage and intro videos (downloaded or from the data folder): opening, the first frames and the
// start of the sound track, as a stage video is prepared.
#include "FuzzInput.h"
#include "engine/services/VideoFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
std::filesystem::path File() {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("fuzz-video-probe-" + std::to_string(::getpid()) + ".video");
    return file;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    File(); // made before the handler below is registered, so it is destroyed after it runs
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(File(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto video = engine::services::VideoFile::Open(File());
    if (!video) return 0;
    video->duration();
    video->AdvanceTo(0.0);
    video->AdvanceTo(1.0);
    video->DecodeAudio(48000, 2.0);
    return 0;
}
