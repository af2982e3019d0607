/*
 * Reads, writes and deletes files named by a path text, after ResolveInDataFolder has turned that
 * text into a location or refused it. Both write methods end in WriteBytes, which makes the parent
 * folder before writing. The file system queries use the error_code forms, so a failure becomes a
 * log line or a negative answer instead of an exception.
 */
#include "game/core/stores/FileStore.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <system_error>

namespace game {
namespace fs = std::filesystem;
using engine::store::DataFolder;

namespace {
std::string WriteBytes(std::string_view path, std::string_view bytes) {
    ENGINE_LOG_DEBUG("write file: {}", path);
    const auto target = FileStore::ResolveInDataFolder(path);
    if (!target) return {};
    std::error_code ec;
    const fs::path folder = target->parent_path();
    if (!fs::is_directory(folder, ec)) {
        ENGINE_LOG_INFO("Create directory: {}", folder.string());
        fs::create_directories(folder, ec);
        // Judged by ec, because create_directories also answers false when the folder already
        // exists.
        if (ec) {
            ENGINE_LOG_ERROR("cannot create {}: {}", folder.string(), ec.message());
            return {};
        }
    }
    if (!engine::store::WriteFileAtomic(*target, bytes)) return {};
    // Answers the path as the caller gave it, not the resolved one.
    return std::string(path);
}
} // namespace

std::optional<fs::path> FileStore::ResolveInDataFolder(std::string_view path) {
    if (path.empty()) {
        ENGINE_LOG_WARN("refused an empty file path");
        return std::nullopt;
    }
    const fs::path given(path);
    if (!given.is_absolute()) return DataFolder::Resolve(path);
    // Normalising first folds inner ".." parts away. With the root /data/app,
    // /data/app/img/../a.png becomes a.png, while /data/other/x becomes ../other/x and is refused
    // by its first part. Working on whole parts also keeps out a sibling such as /data/app2, which
    // a plain text prefix test would let in.
    const fs::path relative = given.lexically_normal().lexically_relative(DataFolder::Root());
    if (relative.empty() || *relative.begin() == "..") {
        ENGINE_LOG_WARN("refused path outside the data folder: {}", path);
        return std::nullopt;
    }
    return DataFolder::Resolve(relative.string());
}

std::string FileStore::WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) const {
    return WriteBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string FileStore::WriteText(std::string_view path, std::string_view text) const {
    return WriteBytes(path, text);
}

std::optional<std::vector<std::uint8_t>> FileStore::ReadFile(std::string_view path) const {
    const auto target = ResolveInDataFolder(path);
    if (!target) return std::nullopt;
    auto bytes = engine::store::ReadBinaryFile(*target);
    if (!bytes) ENGINE_LOG_ERROR("cannot read {}", path);
    return bytes;
}

bool FileStore::FileExists(std::string_view path) const {
    const auto target = ResolveInDataFolder(path);
    std::error_code ec;
    return target && fs::is_regular_file(*target, ec);
}

void FileStore::DeleteFile(std::string_view path) const {
    const auto target = ResolveInDataFolder(path);
    if (!target) return;
    std::error_code ec;
    // The file test comes first because remove would also delete an empty folder.
    if (fs::is_regular_file(*target, ec) && !fs::remove(*target, ec))
        ENGINE_LOG_ERROR("cannot delete {}: {}", path, ec.message());
}

void FileStore::DeleteDirectory(std::string_view path) const {
    const auto target = ResolveInDataFolder(path);
    if (!target) return;
    std::error_code ec;
    // Compares the actual folders, so another spelling of the root is caught too. For a missing
    // target it answers false, and the next test returns.
    if (fs::equivalent(*target, DataFolder::Root(), ec)) {
        ENGINE_LOG_WARN("refused to delete the whole data folder ({})", path);
        return;
    }
    if (!fs::is_directory(*target, ec)) return;
    fs::remove_all(*target, ec);
    if (ec) ENGINE_LOG_ERROR("cannot delete {}: {}", path, ec.message());
}

} // namespace game
