#pragma once
// Objects kept as whole binary files in the data folder: name + ".dat", or "gamedata.dat" when no
// name is given. An object goes through its JSON form (nlohmann to_json/from_json) and is stored
// as CBOR, a self-describing binary encoding of it. Every save replaces the whole file, so a
// shorter object never leaves the tail of a longer one behind, and a crash keeps the old file.

#include "engine/debug/Log.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// Saves and loads objects as binary files in the data folder.
class BinaryFileStore {
public:
    /// Writes the object to name + ".dat" (or "gamedata.dat" when the name is missing or empty).
    /// False, with a logged error, when it cannot be encoded or written; the old file then stays.
    template <typename T>
    static bool SaveObject(const T& object, std::optional<std::string_view> name = std::nullopt);
    /// Reads the object saved under the name; empty when the file is missing, unreadable or does
    /// not hold a T.
    template <typename T>
    static std::optional<T> LoadObject(std::optional<std::string_view> name = std::nullopt);

    /// The file for the name inside the data folder; empty when the name leads outside it.
    static std::optional<std::filesystem::path> FilePath(std::optional<std::string_view> name);
    /// Replaces the named file with already encoded bytes.
    static bool SaveBytes(const std::vector<std::uint8_t>& bytes, std::optional<std::string_view> name);
    /// The encoded bytes of the named file; empty when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::optional<std::string_view> name);
};

template <typename T>
bool BinaryFileStore::SaveObject(const T& object, std::optional<std::string_view> name) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = nlohmann::json::to_cbor(nlohmann::json(object));
    } catch (const nlohmann::json::exception& e) {
        ENGINE_LOG_ERROR("cannot encode object for {}: {}", name.value_or("gamedata"), e.what());
        return false;
    }
    return SaveBytes(bytes, name);
}

template <typename T>
std::optional<T> BinaryFileStore::LoadObject(std::optional<std::string_view> name) {
    auto bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    const nlohmann::json data =
        nlohmann::json::from_cbor(*bytes, /*strict*/ true, /*allow_exceptions*/ false);
    if (data.is_discarded()) {
        ENGINE_LOG_WARN("saved object {} is damaged", name.value_or("gamedata"));
        return std::nullopt;
    }
    try {
        return data.get<T>();
    } catch (const nlohmann::json::exception& e) {
        ENGINE_LOG_WARN("saved object {} does not match: {}", name.value_or("gamedata"), e.what());
        return std::nullopt;
    }
}

} // namespace game
