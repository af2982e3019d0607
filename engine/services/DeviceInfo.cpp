/*
 * Answers the install's identifier from a cache backed by a small file in the data folder. A
 * lookup with an empty cache or a changed data root reads the file, and a missing or malformed
 * text there is replaced by a freshly drawn id. The cache then holds whichever id came out, so
 * later calls touch no file.
 */
#include "engine/services/DeviceInfo.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <cctype>
#include <filesystem>
#include <fmt/format.h>
#include <random>

namespace engine::services {

namespace {

constexpr std::size_t ID_LENGTH = 32;

struct Cached {
    std::filesystem::path root; // the data folder the id belongs to
    std::string id;
};

Cached& TheCache() {
    static Cached cache;
    return cache;
}

// From the system's random source, not the game's seeded generator: a new id must never move the
// sequence that deterministic runs replay.
std::string NewIdentifier() {
    std::random_device source;
    std::string id;
    while (id.size() < ID_LENGTH) id += fmt::format("{:08x}", static_cast<std::uint32_t>(source()));
    // Each draw adds eight zero-padded digits, so four draws make 32; the cut matters only if
    // ID_LENGTH stops being a multiple of eight.
    id.resize(ID_LENGTH);
    return id;
}

// The file ends in a newline, which would make 33 characters and fail the length check.
std::string TrimLineEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

std::string LoadOrCreate() {
    const auto path = store::DataFolder::Resolve(DeviceInfo::DEVICE_ID_FILE_NAME);
    if (path) {
        if (std::error_code ec; std::filesystem::exists(*path, ec))
            if (auto text = store::ReadTextFile(*path)) {
                std::string kept = TrimLineEnd(std::move(*text));
                if (DeviceInfo::IsValidIdentifier(kept)) return kept;
                ENGINE_LOG_WARN("device: the kept identifier is damaged; a new one is made");
            }
    }
    std::string id = NewIdentifier();
    if (!path || !store::WriteFileAtomic(*path, id + "\n"))
        ENGINE_LOG_WARN("device: cannot keep the identifier in the data folder; it lasts for this run");
    return id;
}

} // namespace

bool DeviceInfo::IsValidIdentifier(std::string_view id) {
    if (id.size() != ID_LENGTH) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

const std::string& DeviceInfo::UniqueIdentifier() {
    Cached& cache = TheCache();
    const std::filesystem::path& root = store::DataFolder::Root();
    // Comparing roots keeps an id from one data folder from being answered for another.
    if (cache.id.empty() || cache.root != root) {
        cache.root = root;
        cache.id = LoadOrCreate();
    }
    return cache.id;
}

} // namespace engine::services
