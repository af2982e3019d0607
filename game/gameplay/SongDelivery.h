#pragma once
// Where a song's stage data comes from when it is not built into the app: the map delivery service
// (asset packs and downloads) answers through this narrow interface, which tests can replace.

#include "engine/routine/Routine.h"
#include "game/core/records/Song.h"

namespace game {

/// Makes a song's stage data present on the device.
class SongDelivery {
public:
    virtual ~SongDelivery() = default;
    /// Makes the song's stage data present (from a pack or by download); run it to its end.
    virtual engine::Routine CheckAndDownloadMap(const Song& song, bool autoUnloadAsset,
                                                bool unloadAllLoadedObjects);
    /// True when the song's stage data can be loaded now.
    virtual bool IsLoaded(const Song& song) const;

    /// The delivery in use (the map delivery service unless set).
    static SongDelivery& Current();
    /// Puts another delivery in place; null goes back to the map delivery service.
    static void Set(SongDelivery* delivery);
};

} // namespace game
