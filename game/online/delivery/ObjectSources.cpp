#include "game/online/delivery/ObjectSources.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/AssetPackService.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace game {
namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Hands the object to the caller; the template stays alive in the report.
std::any Succeed(const std::shared_ptr<engine::res::Template>& templ, const ObjectCallback& onSuccess) {
    if (onSuccess) onSuccess(templ->root());
    return LoadedObjectResult{engine::Ref<engine::GameObject>(templ->root()), templ};
}

std::any Fail(const FailCallback& onFailed) {
    if (onFailed) onFailed();
    return LoadObjectFailed{};
}

// Never destroyed: a bundle unloaded after the resources at exit would reach for them. The
// start of the next run clears the unpacked copies.
std::map<std::string, std::shared_ptr<engine::res::ContentBundle>>& MountedPacks() {
    static auto* packs = new std::map<std::string, std::shared_ptr<engine::res::ContentBundle>>();
    return *packs;
}
} // namespace

bool MatchesObjectName(std::string_view assetName, std::string_view objectName) {
    return Lower(assetName).find(Lower(objectName)) != std::string::npos;
}

std::shared_ptr<engine::res::Template> LoadMatchingTemplate(const engine::res::ContentBundle& bundle,
                                                            std::string_view objectName) {
    for (const std::string& name : bundle.GetAllAssetNames()) {
        if (!MatchesObjectName(name, objectName)) continue;
        if (!name.ends_with(".json")) return nullptr;
        return engine::res::Resources::Load<engine::res::Template>(
            engine::res::ContentBundle::ResourcePathOf(name));
    }
    return nullptr;
}

engine::Routine PackagedObjectSource::Load(ObjectCallback onSuccess, FailCallback onFailed) {
    auto templ = engine::res::Resources::Load<engine::res::Template>(resourcePath);
    if (!templ || !templ->root()) {
        ENGINE_LOG_ERROR("Couldn't not load object from {}", resourcePath);
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = Fail(onFailed);
            co_yield report;
        }
        co_return;
    }
    {
        // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
        auto report = Succeed(templ, onSuccess);
        co_yield report;
    }
}

bool AssetPackObjectSource::IsBundleAvailable(const std::string& objectName, const std::string& packName) {
    return !objectName.empty() && !packName.empty() && AssetPackSourceConfig::ASSET_PACK_SOURCE_ENABLE != 0 &&
           AssetPackService::Instance().IsDownloaded(packName);
}

engine::Routine AssetPackObjectSource::Load(ObjectCallback onSuccess, FailCallback onFailed) {
    if (objectName.empty() || packName.empty() || AssetPackSourceConfig::ASSET_PACK_SOURCE_ENABLE == 0) {
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = Fail(onFailed);
            co_yield report;
        }
        co_return;
    }
    auto& service = AssetPackService::Instance();
    auto request = service.RetrieveAssetBundle(packName);
    while (true) {
        service.Step(*request);
        if (request->isDone) break;
        if (request->status == AssetPackRequest::Status::WaitingForWifi) {
            bool accepted = false;
            service.ShowCellularDataConfirmation(*request, [&accepted](bool answer) { accepted = answer; });
            if (!accepted) {
                service.Cancel(*request);
                {
                    // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                    auto report = Fail(onFailed);
                    co_yield report;
                }
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
    // A switch meant to end without a report: it would stall whoever waits, so it fails instead.
    std::shared_ptr<engine::res::Template> templ;
    if (request->error == "NoError" && request->bundle &&
        AssetPackSourceConfig::ASSET_PACK_SOURCE_NO_RESULT < 1)
        templ = LoadMatchingTemplate(*request->bundle, objectName);
    if (!templ || !templ->root()) {
        ENGINE_LOG_ERROR("Couldn't load pack {} : {}", packName, objectName);
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = Fail(onFailed);
            co_yield report;
        }
        co_return;
    }
    // Kept mounted for the run, as an installed pack is: the object's pictures are read from its
    // files when it is shown.
    MountedPacks()[packName] = request->bundle;
    {
        // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
        auto report = Succeed(templ, onSuccess);
        co_yield report;
    }
}

bool DownloadedFileObjectSource::IsAvailable() const {
    return ApplicationClient::Instance()->GetFileDownloaderClient().IsCached(fileUrl, true);
}

engine::Routine DownloadedFileObjectSource::Load(ObjectCallback onSuccess, FailCallback onFailed) {
    std::string name = objectName;
    return FromBundle(
        [name, onSuccess, onFailed](const engine::res::ContentBundle& bundle) -> std::any {
            auto templ = LoadMatchingTemplate(bundle, name);
            if (!templ || !templ->root()) return Fail(onFailed);
            return Succeed(templ, onSuccess);
        },
        onFailed);
}

engine::Routine DownloadedFileObjectSource::LoadText(std::function<void(const std::string&)> onSuccess,
                                                     FailCallback onFailed) {
    std::string name = objectName;
    return FromBundle(
        [name, onSuccess, onFailed](const engine::res::ContentBundle& bundle) -> std::any {
            for (const std::string& entry : bundle.GetAllAssetNames()) {
                if (!MatchesObjectName(entry, name)) continue;
                std::optional<std::string> text = bundle.ReadText(entry);
                if (!text) break;
                if (onSuccess) onSuccess(*text);
                return LoadedObjectResult{{}, std::move(*text)};
            }
            ENGINE_LOG_WARN("no '{}' in the downloaded bundle", name);
            return Fail(onFailed);
        },
        onFailed);
}

engine::Routine
DownloadedFileObjectSource::FromBundle(std::function<std::any(const engine::res::ContentBundle&)> take,
                                       FailCallback onFailed) {
    if (fileUrl.empty() || objectName.empty()) {
        {
            // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
            auto report = Fail(onFailed);
            co_yield report;
        }
        co_return;
    }
    engine::Routine download =
        ApplicationClient::Instance()->GetFileDownloaderClient().DownloadBundle(fileUrl, true);
    while (download.Step()) {
        const std::any& value = download.Current();
        if (const auto* loaded = std::any_cast<LoadedBundleResult>(&value)) {
            loadedBundle = loaded->bundle;
            {
                // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                auto report = loadedBundle ? take(*loadedBundle) : Fail(onFailed);
                co_yield report;
            }
            // The bundle stays mounted with its scene (the bundle registry unloads it): the
            // object's pictures are read from its files when it is shown.
            co_return;
        }
        if (std::any_cast<RequestError>(&value)) {
            ENGINE_LOG_ERROR("Couldn't load pack {} : {}", objectName, AssetClient::UrlForLog(fileUrl));
            {
                // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
                auto report = Fail(onFailed);
                co_yield report;
            }
            co_return;
        }
        co_yield value;
    }
    {
        // Named first: GCC 12 destroys a yielded temporary twice when the frame goes.
        auto report = Fail(onFailed);
        co_yield report;
    }
}

} // namespace game
