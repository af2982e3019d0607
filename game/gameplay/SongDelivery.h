#pragma once
// Where a song's stage data comes from when it is not built into the app: the asset-pack and
// download service answers through this narrow interface. Until that service is plugged in, only
// built-in songs are ever present.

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

    /// The delivery in use (the built-in-only one unless set).
    static SongDelivery& Current();
    /// Puts another delivery in place; null goes back to the built-in-only one.
    static void Set(SongDelivery* delivery);
};

} // namespace game
