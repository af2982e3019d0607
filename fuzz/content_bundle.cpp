// Content bundles (zip files downloaded for song maps, skins and asset packs): the listing checks,
// the bounds, the unpacking and the kept copy that a second open of the same archive reuses.
#include "FuzzInput.h"
#include "engine/res/ContentBundle.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz-content-bundle-" + std::to_string(::getpid()));
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Folder() is made here, before the handler is registered, so it is destroyed after it runs.
    std::filesystem::create_directories(Folder());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Folder() / "input.zip";
    const auto mount = Folder() / "mount";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    using engine::res::ContentBundle;
    using engine::res::UnpackedCopy;
    if (auto bundle = ContentBundle::Unpack(file, mount, {}, UnpackedCopy::Keep)) {
        bundle.reset();
        ContentBundle::Unpack(file, mount, {}, UnpackedCopy::Keep);
    }
    std::error_code ec;
    std::filesystem::remove_all(mount, ec);
    std::filesystem::remove(mount.string() + ".stamp", ec);
    return 0;
}
