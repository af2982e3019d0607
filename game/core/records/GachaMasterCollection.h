#pragma once
// The packaged gacha table ("gacha/GachaMasterCollection"): each gacha with the item that pays for
// its draws, the cost of a draw, its weighted reward rows, its texts and the window in which it
// runs. A won song grants the items of the gachas running then; the draw screen reads the rest.

#include "engine/core/Math.h"
#include "game/core/records/RewardData.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One weighted reward row of a gacha.
struct GachaRewardMaster {
    std::string name;
    RewardData reward;
    /// Picture path shown in the slot.
    std::string icon;
    /// Optional slot background picture.
    std::string customBgIcon;
    /// Slot background colour.
    engine::Color customColor{1, 1, 1, 1};
    float weight = 0;
    /// The row's share of 0..100, computed at each draw.
    float probFrom = 0, probTo = 0;
};

/// One gacha of the table.
struct GachaMaster {
    /// The gacha's id.
    std::string id;
    /// Id of the item that pays for a draw (itemRequire.id).
    std::string itemRequireId;
    /// Picture path of that item (itemRequire.icon).
    std::string itemRequireIcon;
    /// Items one draw costs.
    int numItemPerRound = 5;
    std::string description;
    /// Descriptions by language number.
    std::vector<std::string> descriptions;
    /// The reward rows, in ring order.
    std::vector<GachaRewardMaster> listRewards;
    /// Start of its window ("" or a date-time text); it runs from then on.
    std::string startTime;
    /// End of its window ("" or a date-time text); it runs until before then.
    std::string endTime;

    /// True when `now` lies in the window: no start or a start at or before now, and no end or
    /// an end after now. An unreadable date closes the window (logged): a mistyped end date must
    /// not leave a gacha running for ever.
    bool IsAvailable(std::chrono::system_clock::time_point now) const;
    /// The description in the player's language, else the default one.
    std::string DescriptionByCurrentLanguage() const;
};

/// Items of one kind granted in a game.
struct GachaItemData {
    /// The item's id.
    std::string itemId;
    /// The item's picture path.
    std::string icon;
    /// How many.
    int num = 0;
};

/// The gacha table.
class GachaMasterCollection {
public:
    /// Resource path of the packaged table.
    static constexpr std::string_view RESOURCE_PATH = "gacha/GachaMasterCollection";

    /// The gachas, in table order.
    std::vector<GachaMaster> listGachaMaster;

    /// The gachas whose window holds at `now`, in table order.
    std::vector<GachaMaster> GetAvailableGachaMasters(std::chrono::system_clock::time_point now) const;

    /// Reads the table from its JSON text ({"listGachaMaster": [{"id", "itemRequire": {"id"},
    /// "startTime", "endTime"}, ...]}); entries without an id or an item are skipped (logged).
    /// Empty when the text is not such an object.
    static std::optional<GachaMasterCollection> FromJsonText(std::string_view text);
    /// The packaged table; null (logged) when it is missing or unreadable.
    static std::shared_ptr<GachaMasterCollection> LoadPackaged();
};

} // namespace game
