/*
 * Checks that rewards reach the stores as soon as they are received, while the popup reports them
 * afterwards, one entry at a time from popupQueue. The fixture wires a RewardSystem to a
 * RewardReceivedPopup over the packaged songs; the tests hand in RewardData and read coins, item
 * counts and unlock flags back from PlayerDataStore. A flag is found by a prefix for its kind,
 * such as "NOTE-" or "MAP-", together with an id. The reward type, its specialRewardId and the
 * CUSTOM_MAP_OR_SONG_ENABLE setting decide what is granted.
 */
#include "game/progression/rewards/RewardSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/ProgressionFixture.h"
#include "game/progression/rewards/RewardReceivedPopup.h"
#include "game/songs/SongData.h"

#include <gtest/gtest.h>

using game::PlayerDataStore;
using game::RewardData;
using game::RewardType;

namespace {
class RewardSystemTest : public testsupport::ProgressionTest {
protected:
    game::RewardSystem* system = nullptr;
    game::RewardReceivedPopup* popup = nullptr;
    void SetUp() override {
        ProgressionTest::SetUp();
        // Brings up the level controller with its song list first, since the song-based rewards
        // look their songs up there.
        Level();
        auto* popupObject = engine::GameObject::Create("Popup");
        popup = popupObject->AddComponent<game::RewardReceivedPopup>();
        popup->numText =
            engine::GameObject::Create("Num", popupObject->transform())->AddComponent<engine::ui::Text>();
        popup->rewardText =
            engine::GameObject::Create("Message", popupObject->transform())->AddComponent<engine::ui::Text>();
        auto* holder = engine::GameObject::Create("Rewards");
        // The holder is inactive while the component is added, so the popup is assigned before the
        // system starts; activating it last starts it fully wired.
        holder->SetActive(false);
        system = holder->AddComponent<game::RewardSystem>();
        system->rewardReceivedPopup = popup;
        holder->SetActive(true);
    }
    void TearDown() override {
        // The type table changes this static setting, which outlives the test. Putting 1 back
        // keeps the next test independent of the last row that ran.
        game::GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = 1;
        ProgressionTest::TearDown();
    }
};
} // namespace

TEST_F(RewardSystemTest, AListIsWrittenWholeAtOnceAndItsPopupsShowOneAtATimeInOrder) {
    const int coins = PlayerDataStore::GetPlayerCoin();
    RewardData partner("partner", RewardType::UNLOCK_CHARACTER_PARTNER, 1);
    // The id picks this one partner. The note reward below has no such id, so its 2 are drawn from
    // the notes still locked.
    partner.specialRewardId = "partner-sun";
    system->HandleReceivedRewards({RewardData("coins", RewardType::GET_COIN, 50), partner,
                                   RewardData("notes", RewardType::UNLOCK_NOTE, 2)});

    // Everything is in the store before a single popup was closed.
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 50);
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("PARTNER-", "partner-sun"));
    // Just two notes can be unlocked, so drawing 2 gives both whatever the order, and the check
    // does not depend on chance.
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("NOTE-", "note-ice"));
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("NOTE-", "note-ember"));
    EXPECT_FALSE(PlayerDataStore::IsCharacterUnlocked("NOTE-", "default-note")) << "defaults are never drawn";

    // Four entries: coins first (shown now), then partner, note, note.
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->numText->text(), "x50");
    std::vector<RewardType> shown;
    // The queue holds what is still waiting; the coins entry is already on screen, so three of the
    // four are left.
    for (const auto& entry : system->popupQueue) shown.push_back(entry.rewardType);
    EXPECT_EQ(shown, (std::vector{RewardType::UNLOCK_CHARACTER_PARTNER, RewardType::UNLOCK_NOTE,
                                  RewardType::UNLOCK_NOTE}));
    // Hide brings up the next entry within the call, so no frame has to run in between. Three
    // closes walk through the waiting entries and the fourth ends the series.
    for (int closes = 0; closes < 3; ++closes) {
        popup->Hide();
        EXPECT_TRUE(popup->IsShown()) << "the next entry follows the close";
        EXPECT_EQ(popup->numText->text(), "") << "skin entries carry no amount";
    }
    popup->Hide();
    EXPECT_FALSE(popup->IsShown()) << "the queue is empty";
    EXPECT_TRUE(system->popupQueue.empty());
}

TEST_F(RewardSystemTest, TheTypeDecidesWhatIsGranted) {
    struct Row {
        RewardType type;
        int customMapOrSong;
        const char* prefix; ///< the unlock flag written for the song "lantern-walk", or null
        bool popup;
    };
    // The setting reads as 0 for neither kind, 1 for both, 2 for maps only and 3 for songs only.
    // When the kind asked for is off, the other is granted in its place if it is on; with 0 there
    // is nothing to fall back to.
    const Row rows[] = {
        {RewardType::UNLOCK_SONG_SHOOTING_GAME, 1, nullptr, false}, // the song kinds grant nothing
        {RewardType::UNLOCK_SONG_FREE_PLAY, 1, nullptr, false},
        {static_cast<RewardType>(42), 1, nullptr, false}, // unknown kinds are ignored
        {RewardType::UNLOCK_BACKGROUND, 1, "MAP-", true},
        {RewardType::UNLOCK_BACKGROUND, 3, "SONG-", true},  // songs only: the music instead
        {RewardType::UNLOCK_BACKGROUND, 0, nullptr, false}, // neither kind on
        {RewardType::UNLOCK_MUSIC_SONG, 2, "MAP-", true},   // maps only: the background instead
        {RewardType::UNLOCK_MUSIC_SONG, 1, "SONG-", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "type " << static_cast<int>(row.type) << " with " << row.customMapOrSong);
        // Rows reuse the same song, so the flags of the row before must go: a song already
        // unlocked could not show what this row grants.
        engine::store::PreferenceStore::Default().DeleteAll();
        game::GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = row.customMapOrSong;
        popup->gameObject()->SetActive(false);
        RewardData reward("r", row.type, 1);
        reward.specialRewardId = "lantern-walk";
        system->HandleReceivedReward(reward);
        EXPECT_EQ(popup->IsShown(), row.popup);
        for (const char* prefix : {"MAP-", "SONG-"}) {
            // Both prefixes are checked in each row, so granting the wrong kind or both at once is
            // caught. The null test comes first because a std::string must not be built from a
            // null pointer.
            EXPECT_EQ(PlayerDataStore::IsCharacterUnlocked(prefix, "lantern-walk"),
                      row.prefix && std::string(row.prefix) == prefix)
                << prefix;
        }
        if (row.popup) {
            // The message must carry the song's name and not its id: "Lantern" with a capital does
            // not occur in "lantern-walk".
            EXPECT_NE(popup->rewardText->text().find("Lantern"), std::string::npos)
                << popup->rewardText->text();
        }
    }
}

TEST_F(RewardSystemTest, AnItemNamedBySpecialIdCountsUnderThatIdAndMoreThanThereIsUnlocksWhatIsLeft) {
    // specialRewardId takes the place of the reward's own id as the item key, so the 4 go to
    // "moon_ticket" and "star_ticket" stays at 0.
    RewardData item("star_ticket", RewardType::GET_ITEM, 4);
    item.specialRewardId = "moon_ticket";
    system->HandleReceivedReward(item);
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("moon_ticket"), 4);
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("star_ticket"), 0);

    // Five notes asked, two lockable ones there: those two, and one popup each.
    system->HandleReceivedReward(RewardData("notes", RewardType::UNLOCK_NOTE, 5));
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("NOTE-", "note-ice"));
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("NOTE-", "note-ember"));
    EXPECT_EQ(system->popupQueue.size(), 1u);
    // Everything of the kind unlocked: nothing granted, no popup.
    popup->gameObject()->SetActive(false);
    // One entry from the five-note reward is still queued. That is why the popup object was
    // switched off directly: Hide would have brought that entry up and spoiled the check below.
    system->HandleReceivedReward(RewardData("notes", RewardType::UNLOCK_NOTE, 1));
    EXPECT_FALSE(popup->IsShown());
}

// Rewards arrive with downloaded data: a negative coin reward is refused, not taken from the player.
TEST_F(RewardSystemTest, ANegativeCoinRewardTakesNothing) {
    // With at least 100 coins in hand, taking 50 would be possible without going below zero, so an
    // unchanged balance shows a real refusal and not a floor at 0.
    PlayerDataStore::AddPlayerCoin(100);
    const int coins = PlayerDataStore::GetPlayerCoin();
    system->HandleReceivedReward(RewardData("debt", RewardType::GET_COIN, -50));
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);
    EXPECT_FALSE(popup->IsShown());
}

// A song downloaded to the device plays offline, so the song-based rewards can unlock it; one not
// downloaded cannot.
TEST_F(RewardSystemTest, ADownloadedSongIsInTheBackgroundPool) {
    // The song is not part of the build and names a remote asset, so it depends on a download;
    // isSelectBackground marks it as usable for background rewards.
    auto data = game::SongData::FromJsonText(
        R"({"listSong": [{"id": "river-lights", "songName": "River Lights", "isIncludeInBuild": false,
            "isSelectBackground": true, "songUrlCollection": {"songUrls": [
            {"difficultMode": 1, "assetUrl": "https://cdn.example/river-lights.zip"}]}}]})");
    ASSERT_TRUE(data && data->listSong.size() == 1);
    const game::Song cloud = data->listSong.front();
    // The song is known to the level controller from here on, so the first refusal below comes
    // from the absent download and not from an unknown id.
    Level()->songData->listSong.push_back(cloud);
    RewardData reward("r", RewardType::UNLOCK_BACKGROUND, 1);
    reward.specialRewardId = cloud.id;

    system->HandleReceivedReward(reward);
    EXPECT_FALSE(PlayerDataStore::IsCharacterUnlocked("MAP-", cloud.id)) << "not on the device yet";
    // A file at the song's local asset path is enough to count as downloaded, so the plain text
    // "bundle" will do. The assertion stops the test here if WriteText returns an empty result,
    // since the second attempt would then prove nothing.
    ASSERT_FALSE(game::PlayerDataSections::Instance()
                     .GetFileDataSection()
                     .WriteText(cloud.GetLocalAssetPath(game::GameDifficulty::normal), "bundle")
                     .empty());
    // The same reward is handed in again: the earlier refusal left no mark that would block it,
    // and the download is checked anew each time.
    system->HandleReceivedReward(reward);
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("MAP-", cloud.id));
    // Takes the added song out again, so the controller's list ends as it began.
    Level()->songData->listSong.pop_back();
}
