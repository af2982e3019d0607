/*
 * Gives each skin item one shared download handle and turns the item's load into the reports the
 * queue reads. For looks in a registry of weak references before it makes a handle, so callers
 * asking for the same item share one object and its progress. LoadAsset then steps the item's own
 * routine and yields progress, followed by one final result or failure.
 */
#include "game/presentation/skins/CharacterResourceDownload.h"

#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/ObjectLoadReports.h"

#include <map>

namespace game {

namespace {
std::string KeyOf(const CharacterResource& resource) {
    // The line break keeps the two parts apart: without it, "ab" with "c" and "a" with "bc" would
    // give the same key.
    return resource.cloudAssetUrl + "\n" + resource.id;
}

std::map<std::string, std::weak_ptr<CharacterResourceDownload>>& Live() {
    // Weak entries don't keep a handle alive: once its last holder lets go, Find gives null for it
    // and For makes a new one.
    static std::map<std::string, std::weak_ptr<CharacterResourceDownload>> live;
    return live;
}
} // namespace

CharacterResourceDownload::CharacterResourceDownload(std::shared_ptr<const CharacterResource> resource)
    : resource_(resource ? std::move(resource) : EmptyCharacterResource::Default()) {}

std::shared_ptr<CharacterResourceDownload>
CharacterResourceDownload::For(std::shared_ptr<const CharacterResource> resource) {
    if (!resource) resource = EmptyCharacterResource::Default();
    if (auto live = Find(*resource)) return live;
    auto made = std::make_shared<CharacterResourceDownload>(resource);
    auto& live = Live();
    // Dead entries are swept only when a handle is made, which keeps the map from growing with
    // items nobody holds any more.
    std::erase_if(live, [](const auto& entry) { return entry.second.expired(); });
    live[KeyOf(*resource)] = made;
    return made;
}

std::shared_ptr<CharacterResourceDownload>
CharacterResourceDownload::Find(const CharacterResource& resource) {
    auto& live = Live();
    const auto found = live.find(KeyOf(resource));
    return found == live.end() ? nullptr : found->second.lock();
}

engine::Routine CharacterResourceDownload::LoadAsset(engine::Component* /*host*/) {
    // Held for the whole load: the cell that asked may be recycled or destroyed meanwhile.
    std::shared_ptr<const CharacterResource> resource = resource_;
    SkinObjectLoad load;
    engine::Routine routine = resource->LoadAsset(load);
    progress_ = 0;
    while (routine.Step()) {
        // Yields only on a change. As `progress_` was just reset to 0, a load still at 0 reports
        // nothing.
        if (load.progress != progress_) {
            progress_ = load.progress;
            co_yield RequestProgress{progress_};
        }
        co_await engine::NextFrame{};
    }
    // Named first: GCC 12 destroys an owning temporary written inside a co_yield twice.
    if (load.object) {
        progress_ = 1;
        LoadedObjectResult loaded;
        loaded.value = load.object;
        co_yield std::move(loaded);
    } else {
        co_yield LoadObjectFailed{};
    }
}

std::string CharacterResourceDownload::Name() const {
    return resource_->id;
}

} // namespace game
