/*
 * Routes song delivery through one replaceable pointer: Current() gives the object last passed to
 * Set, or this file's own one, which forwards both calls to the AssetDeliveryDownload instance.
 */
#include "game/gameplay/SongDelivery.h"

#include "game/online/delivery/AssetDeliveryDownload.h"

namespace game {
namespace {
// The game's own delivery: packs and downloads through the map delivery service.
class AssetDelivery final : public SongDelivery {
public:
    engine::Routine CheckAndDownloadMap(const Song& song, bool autoUnloadAsset,
                                        bool unloadAllLoadedObjects) override {
        return AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song, autoUnloadAsset,
                                                                      unloadAllLoadedObjects);
    }
    bool IsLoaded(const Song& song) const override {
        return AssetDeliveryDownload::Instance()->IsLoaded(song);
    }
};

AssetDelivery assetDelivery;
// Not owned: Set stores only the address, so a replacement must stay alive until another call to
// Set takes it out.
SongDelivery* current = nullptr;
} // namespace

engine::Routine SongDelivery::CheckAndDownloadMap(const Song&, bool, bool) {
    // Makes the body a coroutine that ends without fetching anything.
    co_return;
}

bool SongDelivery::IsLoaded(const Song& song) const {
    return song.isIncludeInBuild;
}

SongDelivery& SongDelivery::Current() {
    return current ? *current : assetDelivery;
}

void SongDelivery::Set(SongDelivery* delivery) {
    current = delivery;
}

} // namespace game
