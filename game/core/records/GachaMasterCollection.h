#pragma once
// The packaged gacha table ("gacha/GachaMasterCollection") as the end of a won song reads it: each
// gacha with the item that pays for its draws and the window in which it runs. The draw screens
// read more of each gacha (rewards, cost, texts); what is kept here is what a win grants.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One gacha of the table.
struct GachaMaster {
    /// The gacha's id.
    std::string id;
    /// Id of the item that pays for a draw (itemRequire.id).
    std::string itemRequireId;
    /// Start of its window ("" or a date-time text); it runs from then on.
    std::string startTime;
    /// End of its window ("" or a date-time text); it runs until before then.
    std::string endTime;

    /// True when `now` lies in the window: no start or a start at or before now, and no end or
    /// an end after now. An unreadable date counts as not set (logged).
    bool IsAvailable(std::chrono::system_clock::time_point now) const;
};

/// Items of one kind granted in a game.
struct GachaItemData {
    /// The item's id.
    std::string itemId;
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
