#include "engine/res/ContentBundleWriter.h"

#include "engine/debug/Log.h"
#include "engine/res/ContentBundle.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <zip.h>

namespace engine::res {
namespace fs = std::filesystem;

bool WriteContentBundle(const fs::path& file, const std::vector<BundleEntry>& entries) {
    const fs::path temp = file.string() + ".writing";
    std::error_code ec;
    fs::remove(temp, ec);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    int error = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        ENGINE_LOG_ERROR("bundle {}: cannot create (zip error {})", file.string(), error);
        return false;
    }
    for (const auto& entry : entries) {
        if (!ContentBundle::IsSafeEntryName(entry.name)) {
            ENGINE_LOG_ERROR("bundle {}: refused entry name '{}'", file.string(), entry.name);
            zip_discard(archive);
            return false;
        }
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source || zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            ENGINE_LOG_ERROR("bundle {}: cannot add '{}'", file.string(), entry.name);
            zip_discard(archive);
            return false;
        }
        // Audio is compressed already; storing it keeps opening a large bundle cheap.
        const bool stored = entry.name.ends_with(".ogg") || entry.name.ends_with(".png");
        zip_set_file_compression(archive,
                                 static_cast<zip_uint64_t>(zip_name_locate(archive, entry.name.c_str(), 0)),
                                 stored ? ZIP_CM_STORE : ZIP_CM_DEFAULT, 0);
    }
    if (zip_close(archive) < 0) {
        ENGINE_LOG_ERROR("bundle {}: cannot write: {}", file.string(), zip_strerror(archive));
        zip_discard(archive);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        ENGINE_LOG_ERROR("bundle {}: cannot put in place: {}", file.string(), ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::vector<BundleEntry> ReadBundleFolder(const fs::path& folder) {
    std::vector<BundleEntry> entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        auto bytes = store::ReadBinaryFile(it->path());
        if (!bytes) continue;
        entries.push_back(
            {fs::relative(it->path(), folder).generic_string(), std::string(bytes->begin(), bytes->end())});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

} // namespace engine::res
