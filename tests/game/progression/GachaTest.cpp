/*
 * Checks the gacha from its weights up to the popup that spends tickets. The draw arithmetic and
 * the date window run as plain tests on a GachaMaster, while the popup runs inside the progression
 * fixture. Gacha builds the data, MakePopup puts it into a scene with eight slots, and the tests
 * then call DrawGacha and read the outcome back from PlayerDataStore. A draw needs enough tickets,
 * a drawable row and a reward system; the cases take these away in turn and expect the ticket
 * count to stay as it was.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/ProgressionFixture.h"
#include "game/progression/rewards/GachaDraw.h"
#include "game/progression/rewards/GachaPopup.h"
#include "game/progression/rewards/RewardSystem.h"

#include <gtest/gtest.h>

using game::GachaDraw;
using game::GachaMaster;
using game::PlayerDataStore;

namespace {
// Row i pays 10 * (i + 1) coins, so the balance tells which row was drawn: Gacha({1}) can grant
// nothing but 10. One draw costs 5 of the "ticket" item.
GachaMaster Gacha(std::vector<float> weights) {
    GachaMaster gacha;
    gacha.id = "g";
    gacha.itemRequireId = "ticket";
    gacha.numItemPerRound = 5;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        game::GachaRewardMaster row;
        row.reward = game::RewardData("coins" + std::to_string(i), game::RewardType::GET_COIN,
                                      10 * static_cast<int>(i + 1));
        row.weight = weights[i];
        gacha.listRewards.push_back(row);
    }
    return gacha;
}

class GachaPopupTest : public testsupport::ProgressionTest {
protected:
    game::GachaPopup* popup = nullptr;
    void MakePopup(const GachaMaster& gacha, bool withRewardSystem = true) {
        // Passing false leaves the scene without a reward system, so a draw has nothing to grant
        // through.
        if (withRewardSystem) engine::GameObject::Create("Rewards")->AddComponent<game::RewardSystem>();
        auto* object = engine::GameObject::Create("Popup");
        popup = object->AddComponent<game::GachaPopup>();
        for (int i = 0; i < 8; ++i)
            popup->listRewardUI.emplace_back(engine::GameObject::Create("Slot", object->transform())
                                                 ->AddComponent<game::GachaRewardItemUI>());
        popup->Open(gacha);
    }
    std::vector<std::string> SlotIds() const {
        std::vector<std::string> ids;
        for (const auto& slot : popup->listRewardUI) ids.push_back(slot->rewardId);
        return ids;
    }
};
} // namespace

TEST(GachaDrawTest, WeightsTileZeroToAHundredInListOrder) {
    struct Row {
        std::vector<float> weights;
        std::vector<std::pair<float, float>> ranges;
    };
    // Ranges are running shares of the total: {1, 1, 2} sums to 4, so the rows take 25, 25 and 50
    // percent and end at 25, 50 and 100.
    const Row rows[] = {{{70, 20, 10}, {{0, 70}, {70, 90}, {90, 100}}},
                        {{1, 1, 2}, {{0, 25}, {25, 50}, {50, 100}}}};
    for (const Row& row : rows) {
        GachaMaster gacha = Gacha(row.weights);
        ASSERT_TRUE(GachaDraw::UpdateProbabilityRanges(gacha));
        for (std::size_t i = 0; i < row.ranges.size(); ++i) {
            EXPECT_FLOAT_EQ(gacha.listRewards[i].probFrom, row.ranges[i].first);
            EXPECT_FLOAT_EQ(gacha.listRewards[i].probTo, row.ranges[i].second);
        }
    }
    GachaMaster gacha = Gacha({70, 20, 10});
    GachaDraw::UpdateProbabilityRanges(gacha);
    // 70 is both the end of row 0 and the start of row 1, so this fixes the tie; 100 must still
    // fall into the last row and not past it.
    EXPECT_EQ(GachaDraw::RowAt(gacha, 70.0f), 0u) << "the earlier row wins a shared boundary";
    EXPECT_EQ(GachaDraw::RowAt(gacha, 100.0f), 2u);
    // A bad weight spoils the whole list, not just its own row: {5, 0} and {-1, 3} still have
    // positive sums, 5 and 2, so a check of the total alone would let them through.
    for (const auto& bad : {std::vector<float>{}, std::vector<float>{5, 0}, std::vector<float>{-1, 3}}) {
        GachaMaster none = Gacha(bad);
        engine::Random random(3);
        EXPECT_FALSE(GachaDraw::DrawReward(none, random))
            << "no rows, or a weight not above 0, draws nothing";
    }
}

TEST(GachaWindowTest, AnUnreadableDateClosesTheWindow) {
    GachaMaster gacha = Gacha({1});
    const auto now = std::chrono::system_clock::now();
    EXPECT_TRUE(gacha.IsAvailable(now)) << "no dates: always open";
    // The window is compared with the real clock, hence the distant years: one has not begun and
    // the other is over whenever the test runs.
    gacha.startTime = "2999-01-01T00:00:00+00:00";
    EXPECT_FALSE(gacha.IsAvailable(now));
    gacha.startTime = "";
    gacha.endTime = "2000-01-01T00:00:00+00:00";
    EXPECT_FALSE(gacha.IsAvailable(now));
    gacha.endTime = "the end of March";
    EXPECT_FALSE(gacha.IsAvailable(now));
}

TEST_F(GachaPopupTest, TheRingRepeatsTheRowsAndStopsOnASlotOfTheDrawnReward) {
    MakePopup(Gacha({1, 1, 1}));
    // Slot i shows row i % 3, so eight slots hold coins0 and coins1 three times each but coins2
    // just twice, at 2 and 5.
    EXPECT_EQ(SlotIds(), (std::vector<std::string>{"coins0", "coins1", "coins2", "coins0", "coins1", "coins2",
                                                   "coins0", "coins1"}));
    // Either matching slot is accepted; twenty calls give a wrong pick more chances to show if the
    // choice varies.
    for (int i = 0; i < 20; ++i) {
        const int slot = popup->ChooseTargetSlot("coins2");
        EXPECT_TRUE(slot == 2 || slot == 5) << slot;
    }
    const int any = popup->ChooseTargetSlot("not-on-the-ring");
    EXPECT_TRUE(any >= 0 && any < 8) << "a reward without a slot still stops somewhere";
}

TEST_F(GachaPopupTest, ADrawPaysAndGrantsAtOnceAndClosingMidSpinLosesNothing) {
    // With a single row the drawn reward is certain, so exact balances can be compared below.
    MakePopup(Gacha({1}));
    PlayerDataStore::AddGachaItemCount("ticket", 4);
    const int coins = PlayerDataStore::GetPlayerCoin();
    popup->DrawGacha();
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 4) << "one short of the cost: nothing is paid";
    EXPECT_FALSE(popup->isSpinning);

    // 4 + 1 reaches the cost of 5 exactly, so the draw is allowed and leaves 0 tickets.
    PlayerDataStore::AddGachaItemCount("ticket", 1);
    popup->DrawGacha();
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 0);
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 10) << "granted in the frame of the draw";
    EXPECT_TRUE(popup->isSpinning);
    bool spinSounds = false; // the spin's own effect
    // The effect is recognised by "click" in the name of a clip that is playing now. Clip() is
    // tested before its name is read, because a source may have no clip.
    for (const auto& source : game::AudioManager2::Instance()->audioSourcesSFX)
        spinSounds |= source->IsPlaying() && source->Clip() &&
                      source->Clip()->Name().find("click") != std::string::npos;
    EXPECT_TRUE(spinSounds);
    popup->DrawGacha();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 10) << "no second draw while the ring turns";
    // The popup closes while the ring still turns. The coins were granted by DrawGacha itself, so
    // Close must not add a second 10.
    Frames(3);
    popup->Close();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 10)
        << "closing mid-spin neither loses nor repeats it";
}

TEST_F(GachaPopupTest, ADrawThatCannotGrantCostsNothing) {
    // The tickets match the cost exactly, so a draw that leaves them alone was stopped by
    // something other than the price.
    PlayerDataStore::AddGachaItemCount("ticket", 5);
    MakePopup(Gacha({0, 0}));
    popup->DrawGacha();
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 5) << "weights of 0";
    engine::Destroy(popup->gameObject());
    Frames(1);
    // The reward system from the first MakePopup is taken away through its static handle, and
    // passing false below keeps MakePopup from adding another.
    game::RewardSystem::ins = {};
    MakePopup(Gacha({1}), false);
    popup->DrawGacha();
    EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 5) << "no reward system in the scene";
}

// A cost of 0 or below would make every draw free (or pay the player for it): such a gacha draws
// nothing.
TEST_F(GachaPopupTest, ACostOfZeroOrBelowDrawsNothing) {
    PlayerDataStore::AddGachaItemCount("ticket", 5);
    const int coins = PlayerDataStore::GetPlayerCoin();
    // Simply subtracting a cost of -5 would raise the tickets from 5 to 10; with either cost the
    // tickets, the coins and the spin must stay untouched.
    for (int cost : {0, -5}) {
        GachaMaster gacha = Gacha({1});
        gacha.numItemPerRound = cost;
        MakePopup(gacha);
        popup->DrawGacha();
        EXPECT_FALSE(popup->isSpinning) << cost;
        EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 5) << cost;
        EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins) << cost;
        engine::Destroy(popup->gameObject());
        Frames(1);
    }
}
