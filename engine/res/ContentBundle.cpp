#include "engine/res/ContentBundle.h"

#include "engine/debug/Log.h"
#include "engine/res/BundleListing.h"
#include "engine/res/Resources.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <utility>
#include <zip.h>

namespace engine::res {
namespace fs = std::filesystem;

namespace {
struct ZipCloser {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};

bool IsSegmentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

// Writes one entry into `target`, streaming, so a large clip never sits whole in memory. An entry
// that gives more bytes than the archive declared for it fails: the bounds were checked on those.
bool UnpackEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t declared, const fs::path& target) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) return false;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    bool ok = static_cast<bool>(out);
    zip_uint64_t written = 0;
    char buffer[64 * 1024];
    while (ok) {
        zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
        if (n < 0) ok = false;
        if (n <= 0) break;
        written += static_cast<zip_uint64_t>(n);
        if (written > declared) {
            ok = false;
            break;
        }
        out.write(buffer, n);
        ok = static_cast<bool>(out);
    }
    zip_fclose(entry);
    return ok;
}

// The stamp of a kept copy sits beside its folder, where no entry name can reach it. It holds the
// archive's digest on its first line and the bundle file's path on its second.
fs::path StampOf(const fs::path& mountFolder) {
    return fs::path(mountFolder.string() + ".stamp");
}

// The stamp's lines, or none without a complete one.
std::optional<std::pair<std::string, std::string>> ReadStamp(const fs::path& mountFolder) {
    std::error_code ec;
    if (!fs::is_directory(mountFolder, ec)) return std::nullopt;
    const std::optional<std::string> text = store::ReadTextFile(StampOf(mountFolder));
    const std::size_t newline = text ? text->find('\n') : std::string::npos;
    if (newline == std::string::npos) return std::nullopt;
    return std::pair{text->substr(0, newline), text->substr(newline + 1)};
}

} // namespace

bool ContentBundle::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.size() > 512) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (!std::all_of(segment.begin(), segment.end(), IsSegmentChar)) return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<ContentBundle> ContentBundle::Open(const fs::path& file, const fs::path& mountFolder,
                                                   UnpackedCopy copy) {
    auto bundle = Unpack(file, mountFolder, {}, copy);
    if (bundle) bundle->Mount();
    return bundle;
}

std::shared_ptr<BundleOpening> ContentBundle::OpenAsync(const fs::path& file, const fs::path& mountFolder,
                                                        UnpackedCopy copy) {
    auto opening = std::make_shared<BundleOpening>();
    opening->future_ = std::async(std::launch::async,
                                  [file, mountFolder, copy] { return Unpack(file, mountFolder, {}, copy); });
    return opening;
}

bool BundleOpening::IsDone() const {
    return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<ContentBundle> BundleOpening::Take() {
    if (!future_.valid()) return nullptr;
    auto bundle = future_.get();
    if (bundle) bundle->Mount();
    return bundle;
}

void ContentBundle::Mount() {
    if (mounted_) return;
    Resources::AddRoot(mount_);
    loaded_ = mounted_ = true;
}

std::shared_ptr<ContentBundle> ContentBundle::Unpack(const fs::path& file, const fs::path& mountFolder,
                                                     const fs::path& knownAs, UnpackedCopy copy) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        ENGINE_LOG_WARN("bundle {}: cannot open ({})", file.string(), zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    // Everything is checked on the archive's listing before the first byte is written.
    std::string why;
    std::optional<BundleListing> listing = BundleListing::Read(archive.get(), why);
    if (!listing) {
        ENGINE_LOG_WARN("bundle {}: refused, {}", file.string(), why);
        return nullptr;
    }
    std::shared_ptr<ContentBundle> bundle(new ContentBundle());
    bundle->file_ = knownAs.empty() ? file : knownAs;
    bundle->copy_ = copy;
    for (const auto& entry : listing->files) bundle->names_.push_back(entry.name);
    bundle->mount_ = mountFolder;
    std::error_code ec;
    const fs::path stamp = StampOf(mountFolder);
    if (auto kept = copy == UnpackedCopy::Keep ? ReadStamp(mountFolder) : std::nullopt;
        kept && kept->first == listing->digest) {
        ENGINE_LOG_DEBUG("bundle {}: its unpacked copy is used as it is", file.string());
        return bundle;
    }
    fs::remove(stamp, ec);
    fs::remove_all(mountFolder, ec);
    for (const auto& entry : listing->files) {
        if (!UnpackEntry(archive.get(), entry.index, entry.size, mountFolder / entry.name)) {
            ENGINE_LOG_WARN("bundle {}: cannot unpack '{}'", file.string(), entry.name);
            fs::remove_all(mountFolder, ec);
            return nullptr;
        }
    }
    fs::create_directories(mountFolder, ec); // a bundle of no files still has its folder
    ENGINE_LOG_DEBUG("bundle {}: unpacked {} files, {} bytes", file.string(), listing->files.size(),
                     listing->total);
    // Written last: a copy cut short by a crash has no stamp and is unpacked again.
    if (copy == UnpackedCopy::Keep &&
        !store::WriteFileAtomic(stamp, listing->digest + "\n" + bundle->file_.string()))
        ENGINE_LOG_WARN("bundle {}: its unpacked copy cannot be stamped; it is unpacked again next time",
                        file.string());
    return bundle;
}

std::optional<fs::path> ContentBundle::KeptCopySource(const fs::path& mountFolder) {
    auto kept = ReadStamp(mountFolder);
    if (!kept || kept->second.empty()) return std::nullopt;
    return fs::path(kept->second);
}

ContentBundle::~ContentBundle() {
    if (loaded_) {
        Unload(false);
    } else if (!mounted_ && !mount_.empty() && copy_ == UnpackedCopy::Discard) {
        std::error_code ec;
        fs::remove_all(mount_, ec);
    }
}

bool ContentBundle::HasAssetStartingWith(std::string_view prefix) const {
    return std::any_of(names_.begin(), names_.end(),
                       [&](const std::string& n) { return n.starts_with(prefix); });
}

std::optional<std::string> ContentBundle::ReadText(std::string_view entryName) const {
    if (!loaded_ || std::find(names_.begin(), names_.end(), entryName) == names_.end()) return std::nullopt;
    return store::ReadTextFile(mount_ / std::string(entryName));
}

std::string ContentBundle::ResourcePathOf(std::string_view entryName) {
    std::string path(entryName);
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    return path;
}

void ContentBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    loaded_ = false;
    Resources::RemoveRoot(mount_);
    if (unloadAllLoadedObjects) Resources::UnloadUnusedAssets();
    if (copy_ == UnpackedCopy::Keep) return;
    std::error_code ec;
    fs::remove_all(mount_, ec);
}

} // namespace engine::res
