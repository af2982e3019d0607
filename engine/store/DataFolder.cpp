#include "engine/store/DataFolder.h"

#include "engine/debug/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine::store {
namespace fs = std::filesystem;

namespace {
fs::path& RootStorage() {
    static fs::path root;
    return root;
}

bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue; // trailing separator
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}
} // namespace

fs::path DataFolder::DefaultRoot() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "ostrebay";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/ostrebay";
    return fs::temp_directory_path() / "ostrebay";
}

bool DataFolder::SetRoot(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec && !fs::is_directory(root)) {
        ENGINE_LOG_ERROR("data folder {} cannot be created: {}", root.string(), ec.message());
        return false;
    }
    fs::path canonical = fs::weakly_canonical(fs::absolute(root, ec), ec);
    RootStorage() = ec ? fs::absolute(root) : canonical;
    return true;
}

const fs::path& DataFolder::Root() {
    if (RootStorage().empty()) SetRoot(DefaultRoot());
    return RootStorage();
}

std::optional<fs::path> DataFolder::Resolve(std::string_view relative) {
    std::string rel(relative);
    while (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) rel.erase(rel.begin());
    fs::path rootPath = Root();
    std::error_code ec;
    // weakly_canonical follows the links that exist and folds "..", so a link out of the root is seen.
    fs::path full = fs::weakly_canonical(rootPath / fs::path(rel).lexically_normal(), ec);
    if (ec) return std::nullopt;
    if (!IsInside(rootPath, full)) {
        ENGINE_LOG_WARN("refused path outside the data folder: {}", rel);
        return std::nullopt;
    }
    return full;
}

} // namespace engine::store
