#pragma once
// House-banner state in the preference store: which banners the player clicked, and the cached
// banner list. A cache that is empty or cannot be read loads as an empty list that counts as
// expired, so a fresh list is fetched instead of showing nothing until the cache ages out.

#include "game/core/services/CloudAdsBannerCollection.h"
#include "game/core/stores/PrefsStore.h"

#include <string_view>

namespace game {

/// Banner section of the player data.
class AdsBannerStore : public PrefsStore {
public:
    /// The player has clicked the banner.
    bool IsBannerClicked(std::string_view bannerId) const;
    /// Records the click.
    void MarkBannerClicked(std::string_view bannerId);
    /// Caches the list as its JSON text.
    void SaveBanners(const CloudAdsBannerCollection& collection);
    /// The cached list; CloudAdsBannerCollection::ExpiredPlaceholder() when nothing usable is cached.
    CloudAdsBannerCollection LoadBanners() const;
};

} // namespace game
