#pragma once
// One item of a picker list: what its row shows and what the picker needs to price, unlock, use
// and preview it. Pickers keep every item as data and show them through a recycling list, whose
// row views exist only while visible.

#include "game/presentation/skins/CharacterResource.h"

#include <memory>
#include <string>

namespace game {

/// One picker item.
struct PickerItem {
    /// The item id (also the preview template's name under the picker's folder).
    std::string characterModel;
    std::string characterName;
    std::string characterDescription;
    /// The row's own text (empty: the name).
    std::string text;
    /// Sprite path of the icon; empty for none.
    std::string icon;
    /// Coin price; 0 or less: no coin price.
    int coin = 0;
    /// Scene of the event that grants the item; empty for none.
    std::string eventId;
    /// A rewarded ad may unlock it; false marks an event-only item.
    bool canUnlockByAds = true;
    /// The skin behind the item, when it is one (characters, health bars, effects, combo texts).
    std::shared_ptr<const CharacterResource> resource;
    /// The last download of the item's bundle failed (its cell says so until the next try).
    bool downloadFailed = false;
    /// The state last given by the picker's refresh.
    bool isLock = false, isSelect = false, isInUse = false;

    /// The item's resource, or an empty one.
    std::shared_ptr<const CharacterResource> Resource() const {
        return resource ? resource : EmptyCharacterResource::Default();
    }
};

} // namespace game
