/*
 * Maps a name to a file in the data folder and moves raw bytes to and from it. SaveObject and
 * LoadObject do the encoding and call SaveBytes and LoadBytes, which share FilePath, so an object
 * is found again under the name it was saved with.
 */
#include "game/core/stores/BinaryFileStore.h"

#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <string>

namespace game {

std::optional<std::filesystem::path> BinaryFileStore::FilePath(std::optional<std::string_view> name) {
    // An empty name would make the hidden file ".dat"; it means the default file as no name does.
    const std::string file =
        name && !name->empty() ? std::string(*name) + ".dat" : std::string("gamedata.dat");
    return engine::store::DataFolder::Resolve(file);
}

bool BinaryFileStore::SaveBytes(const std::vector<std::uint8_t>& bytes,
                                std::optional<std::string_view> name) {
    const auto path = FilePath(name);
    if (!path) {
        ENGINE_LOG_ERROR("object not saved: {} is not a file name in the data folder", name.value_or(""));
        return false;
    }
    return engine::store::WriteFileAtomic(*path, bytes);
}

std::optional<std::vector<std::uint8_t>> BinaryFileStore::LoadBytes(std::optional<std::string_view> name) {
    const auto path = FilePath(name);
    // Unlike in SaveBytes, a refused name is not logged here; to the caller it looks like an
    // unreadable file.
    if (!path) return std::nullopt;
    return engine::store::ReadBinaryFile(*path);
}

} // namespace game
