/*
 * Parses one JSON table in which each entry stands for one way a sales window can be open, shut or
 * unreadable, then asks which entries are available at a fixed moment.
 */
#include "game/core/records/GachaMasterCollection.h"

#include "game/core/stores/StoredDate.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GachaMasterCollectionTest, OnlyGachasWhoseWindowHoldsNowAreAvailable) {
    auto table = GachaMasterCollection::FromJsonText(R"({"listGachaMaster": [
        {"id": "always", "itemRequire": {"id": "a"}},
        {"id": "started", "itemRequire": {"id": "b"}, "startTime": "2024-03-01T00:00:00Z"},
        {"id": "not-yet", "itemRequire": {"id": "c"}, "startTime": "2024-04-01T00:00:00Z"},
        {"id": "ended", "itemRequire": {"id": "d"}, "endTime": "2024-03-05T12:00:00Z"},
        {"id": "running", "itemRequire": {"id": "e"}, "startTime": "3/1/2024", "endTime": "3/9/2024"},
        {"id": "bad-date", "itemRequire": {"id": "f"}, "endTime": "soon"},
        {"id": "no-item"}, {"itemRequire": {"id": "g"}}, 7]})");
    ASSERT_TRUE(table);
    // The entry with the unreadable date counts among the six: a bad date is no reason to drop an
    // entry, it only keeps it from being available.
    ASSERT_EQ(table->listGachaMaster.size(), 6u) << "entries without an id or an item are skipped";
    // This is exactly the end time of the "ended" entry, so its absence below shows that the end
    // moment is already outside the window.
    const auto now = *StoredDate::FromText("2024-03-05T12:00:00Z");
    std::vector<std::string> ids;
    for (const GachaMaster& gacha : table->GetAvailableGachaMasters(now)) ids.push_back(gacha.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"always", "started", "running"}))
        << "a date that cannot be read closes the window: a mistyped end must not run for ever";

    for (const char* bad : {"", "[]", "not json"})
        EXPECT_FALSE(GachaMasterCollection::FromJsonText(bad)) << bad;
    // An object without the list is a valid, empty table, unlike the texts above.
    EXPECT_TRUE(GachaMasterCollection::FromJsonText("{}")->listGachaMaster.empty());
}

} // namespace
} // namespace game
