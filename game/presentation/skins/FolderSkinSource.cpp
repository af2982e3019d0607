/*
 * Maps a pack name and a bundle path to a JSON file under the root folder and reads it in one go,
 * without waiting a frame. Both the check and the load get their path from FileOf, so neither
 * touches a path it refused.
 */
#include "game/presentation/skins/FolderSkinSource.h"

#include "engine/debug/Log.h"
#include "engine/store/FileIO.h"

namespace game {

namespace {
bool StaysInside(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Normalised first, so only a ".." that climbs out counts: "kite/a/../b.json" becomes
    // "kite/b.json" and passes, "kite/../../b.json" becomes "../b.json" and is refused.
    for (const auto& part : p.lexically_normal())
        if (part == "..") return false;
    return true;
}
} // namespace

std::optional<std::filesystem::path> FolderSkinSource::FileOf(const std::string& url,
                                                              const std::string& name) const {
    // An absolute `url` would replace `name` in this join; StaysInside then refuses the absolute
    // result.
    const std::filesystem::path inside = std::filesystem::path(name) / (url + ".json");
    if (name.empty() || url.empty() || !StaysInside(inside)) return std::nullopt;
    return root_ / inside;
}

bool FolderSkinSource::IsAvailable(const std::string& url, const std::string& name) const {
    const auto file = FileOf(url, name);
    std::error_code ec;
    // With the error code passed, a file system error reads as "not available" instead of
    // throwing.
    return file && std::filesystem::is_regular_file(*file, ec);
}

engine::Routine FolderSkinSource::Load(std::string url, std::string name, SkinLoad& out) {
    const auto file = FileOf(url, name);
    if (!file) {
        ENGINE_LOG_WARN("skins: asset pack '{}' / '{}' refused", name, url);
        out.failed = true;
        co_return;
    }
    if (auto text = engine::store::ReadTextFile(*file))
        out.json = std::move(*text);
    else
        out.failed = true;
}

} // namespace game
