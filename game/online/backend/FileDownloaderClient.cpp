#include "game/online/backend/FileDownloaderClient.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "game/core/stores/AssetCacheTimeData.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/AssetBundleCenter.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

namespace game {
namespace {
bool IsSafeSegment(std::string_view s) {
    return !s.empty() && s != "." && s != ".." && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
    });
}

// What the check of a download leaves: written on the request's worker, read once it is done.
struct CheckedBundle {
    bool checked = false;
    std::shared_ptr<engine::res::ContentBundle> bundle;
};

bool IsExpired(const std::string& fileUrl) {
    return PlayerDataSections::Instance().GetAssetCacheSection().IsExpired(fileUrl);
}
} // namespace

std::string FileDownloaderClient::GetLocalPath(const std::string& fileUrl) {
    std::string_view url = fileUrl;
    std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos ||
        (url.substr(0, scheme) != "http" && url.substr(0, scheme) != "https"))
        return {};
    url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = url.find('/');
    if (slash == std::string_view::npos) return {};
    std::string host(url.substr(0, slash));
    std::replace(host.begin(), host.end(), ':', '_');
    if (!IsSafeSegment(host)) return {};
    std::string relative = host;
    std::string_view path = url.substr(slash + 1);
    while (!path.empty()) {
        const std::size_t next = path.find('/');
        std::string_view segment = path.substr(0, next);
        if (!IsSafeSegment(segment)) {
            ENGINE_LOG_WARN("download: refused address path of {}", UrlForLog(fileUrl));
            return {};
        }
        relative += "/";
        relative += segment;
        if (next == std::string_view::npos) break;
        path.remove_prefix(next + 1);
    }
    if (relative == host) return {};
    return (engine::store::DataFolder::Root() / relative).string();
}

bool FileDownloaderClient::IsCached(const std::string& fileUrl, bool allowToCache) const {
    if (!allowToCache || IsExpired(fileUrl)) return false;
    const std::string path = GetLocalPath(fileUrl);
    return !path.empty() && PlayerDataSections::Instance().GetFileDataSection().FileExists(path);
}

bool FileDownloaderClient::DeleteCachedFile(const std::string& fileUrl) const {
    ENGINE_LOG_INFO("Delete file from url: {}", UrlForLog(fileUrl));
    if (fileUrl.empty()) return true;
    const std::string path = GetLocalPath(fileUrl);
    auto& files = PlayerDataSections::Instance().GetFileDataSection();
    if (path.empty() || !files.FileExists(path)) return false;
    ENGINE_LOG_INFO("Deleted!!!");
    files.DeleteFile(path);
    return !files.FileExists(path);
}

engine::Routine FileDownloaderClient::DownloadBundle(std::string fileUrl, bool allowToCache) {
    const std::string path = GetLocalPath(fileUrl);
    if (path.empty()) {
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = RequestError{"Refused download address"};
            co_yield report;
        }
        co_return;
    }
    if (IsCached(fileUrl, allowToCache)) {
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report =
                LoadedBundleResult{AssetBundleCenter::Instance()->LoadLocalAssetBundle(path, false)};
            co_yield report;
        }
        co_return;
    }
    // The download is checked by unpacking it on a worker while it is flushed to disk: the
    // unpacking then costs no time of its own, and a file that is no bundle never takes the place
    // of the old one.
    auto checked = std::make_shared<CheckedBundle>();
    auto check = [checked, path, mount = AssetBundleCenter::Instance()->NextMountFolder(path)](
                     const std::filesystem::path& file) {
        checked->checked = true;
        checked->bundle = engine::res::ContentBundle::Unpack(file, mount, path);
        return checked->bundle != nullptr;
    };
    // A stale copy is fetched again, so the download may not take the file as its answer.
    engine::Routine download = Download(fileUrl, path, false, engine::net::RequestKind::Bundle, check);
    while (download.Step()) {
        const std::any& value = download.Current();
        const bool refused = std::any_cast<RequestError>(&value) && checked->checked && !checked->bundle;
        if (std::any_cast<RawResponse>(&value) || refused) {
            std::shared_ptr<engine::res::ContentBundle> bundle;
            if (checked->bundle) {
                bundle = AssetBundleCenter::Instance()->Adopt(path, std::move(checked->bundle), false);
            } else if (!refused) {
                // Unpacked off the main thread: a large bundle must not hold up a frame.
                auto opened = std::make_shared<std::shared_ptr<engine::res::ContentBundle>>();
                engine::Routine open =
                    AssetBundleCenter::Instance()->LoadLocalAssetBundleAsync(path, false, opened);
                while (open.Step()) co_yield RequestProgress{1.0f};
                bundle = *opened;
            }
            if (!bundle) {
                ENGINE_LOG_WARN("download: {} is no bundle; deleted", UrlForLog(fileUrl));
                PlayerDataSections::Instance().GetFileDataSection().DeleteFile(path);
                {
                    // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                    auto report = RequestError{"Downloaded file is no bundle"};
                    co_yield report;
                }
                co_return;
            }
            PlayerDataSections::Instance().GetAssetCacheSection().SetCacheTime(
                std::chrono::system_clock::now(), fileUrl);
            {
                // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                auto report = LoadedBundleResult{bundle};
                co_yield report;
            }
            co_return;
        }
        co_yield value;
        if (std::any_cast<RequestError>(&value)) co_return;
    }
}

} // namespace game
