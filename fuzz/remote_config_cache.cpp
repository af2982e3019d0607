// The kept copy of the remote configuration: written into the data folder as a crash or another
// program may have left it, then read back the way a launch without network reads it.
#include "FuzzInput.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
std::filesystem::path gCopy;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    const char* shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    const auto root = std::filesystem::path(shm) / ("ostrebay-fuzz-" + std::to_string(::getpid()));
    if (!engine::store::DataFolder::SetRoot(root)) std::abort();
    gCopy = *engine::store::DataFolder::Resolve(engine::services::RemoteConfigService::CACHE_FILE_NAME);
    std::atexit([] { std::filesystem::remove_all(gCopy.parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!engine::store::WriteFileAtomic(gCopy, fuzz::Text(data, size))) return 0;
    auto text = engine::store::ReadTextFile(gCopy);
    if (text) engine::services::RemoteConfigService::ParseValues(*text, "kept copy");
    return 0;
}
