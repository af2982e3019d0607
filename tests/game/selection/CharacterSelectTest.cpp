// The picker base: which buttons an item offers, what Use stores and raises, and the unlocks by
// coins, by a rewarded ad and by an event scene, including the guards against charging twice.

#include "game/selection/CharacterSelect.h"

#include "PickerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/SceneController.h"
#include "game/presentation/flow/AdsManager.h"

#include <functional>
#include <memory>
#include <vector>

using namespace engine;
using game::CharacterSelect;
using game::PickerItem;
using game::PlayerDataStore;

namespace {

// An ads SDK whose rewarded ad, once shown, stays open until the test answers it. Everything runs
// on the test's thread at once.
class HeldAds : public services::AdsSdk {
public:
    // The callback runs before the call returns, so no test has to wait for start-up or consent.
    void Initialize(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void UpdateConsent(std::function<void(std::string)> onDone) override {
        if (onDone) onDone({});
    }
    bool CanRequestAds() const override { return true; }
    void Load(services::AdKind kind, const std::string&,
              std::function<void(bool, std::string)> onLoaded) override {
        // Only rewarded ads ever load. Other kinds report "no fill" even while available is true,
        // so no banner or other ad can mix with the counted requests.
        const bool loaded = available && kind == services::AdKind::REWARDED;
        if (onLoaded) onLoaded(loaded, loaded ? "" : "no fill");
    }
    bool CanShow(services::AdKind kind) const override {
        return available && kind == services::AdKind::REWARDED;
    }
    void Show(services::AdKind, services::AdShowEvents events) override {
        ++requests;
        // The events are stored and showing is set before onOpened runs, so a callback that asks
        // for the state already finds the ad open.
        held = std::move(events);
        showing = true;
        if (held.onOpened) held.onOpened();
    }
    void Destroy(services::AdKind) override {}
    bool IsShowing() const override { return showing; }
    void SetBannerVisible(bool) override {}
    int BannerWidth() const override { return 0; }
    int BannerHeight() const override { return 0; }
    void SetVolume(float) override {}
    void RunOnMainThread(std::function<void()> action) override {
        if (action) action();
    }
    // The player watches the held ad to its end.
    void Reward() {
        // The events move to a local and the state is cleared before any callback runs. A callback
        // may then show another ad and fill held again without disturbing the ones still to be
        // called. The reward is reported before the close.
        services::AdShowEvents events = std::move(held);
        held = {};
        showing = false;
        if (events.onRewardEarned) events.onRewardEarned();
        if (events.onClosed) events.onClosed();
    }
    // Steers both Load and CanShow. Changing it does not tell the ads manager, so the tests call
    // RequestRewardedAd afterwards.
    bool available = true;
    bool showing = false;
    int requests = 0;
    services::AdShowEvents held;
};

// With the defaults the item has no price and no event and can be unlocked by an ad. The id also
// serves as the name.
PickerItem Item(std::string id, int coin = 0, bool ads = true, std::string eventId = {}) {
    PickerItem item;
    item.characterModel = id;
    item.characterName = id;
    item.coin = coin;
    item.canUnlockByAds = ads;
    item.eventId = std::move(eventId);
    return item;
}

class CharacterSelectTest : public testsupport::PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        game::AdsManager::Instance().SetSdk(&ads);
        // Comes after SetSdk so that the request reaches the held SDK and a rewarded ad is ready
        // before the test begins.
        game::AdsManager::Instance().RequestRewardedAd();
        sink = std::make_shared<services::MemoryAnalyticsSink>();
        services::Analytics::AddSink(sink);
    }
    void TearDown() override {
        // The manager is shared and holds the address of a fixture member, so it has to let go
        // before the fixture is destroyed.
        game::AdsManager::Instance().SetSdk(nullptr);
        services::Analytics::ClearSinks();
        PickerTest::TearDown();
    }
    // A picker of `items` with its four buttons and texts, opened.
    CharacterSelect* Make(std::vector<PickerItem> items, std::string selectId = "OP-",
                          std::vector<std::string> defaults = {"free"}) {
        GameObject* go = GameObject::Create("Picker");
        // The object is inactive while the component is added and its fields are filled; Open
        // comes last because it already needs the items, defaults and buttons.
        go->SetActive(false);
        list = go->AddComponent<CharacterSelect>();
        list->selectId = std::move(selectId);
        list->listSpriteDefault = std::move(defaults);
        list->cells = std::move(items);
        // Walks over the addresses of the four button fields and gives each one an object of its
        // own.
        for (auto* ref :
             {&list->gButtonUse, &list->gButtonUnlockAds, &list->gButtonUnlockCoin, &list->gButtonVoice})
            *ref = GameObject::Create("Button", go->transform());
        // A child of the ads button, so the mark can be active in itself while the button that
        // holds it is hidden.
        list->gAdsButtonInUse = GameObject::Create("InUse", list->gButtonUnlockAds->transform());
        list->tAdsButtonText = GameObject::Create("Caption", go->transform())->AddComponent<ui::Text>();
        list->tCoinNumber = GameObject::Create("Coin", go->transform())->AddComponent<ui::Text>();
        list->guideText = GameObject::Create("Guide", go->transform())->AddComponent<ui::Text>();
        list->Open();
        Frames(2);
        return list;
    }
    void Click(int index) {
        list->OnCellClick(index);
        Frames(2);
    }
    struct Buttons {
        bool ads, adsInUse, coin, use;
        std::string adsText;
        // Compares all five fields, so a single wrong button or caption fails the case.
        bool operator==(const Buttons&) const = default;
    };
    // Reads activeSelf, which ignores parents. That is why adsInUse can be true beside ads =
    // false, as in the "locked, priced" case.
    Buttons Shown() const {
        return {list->gButtonUnlockAds->activeSelf(), list->gAdsButtonInUse->activeSelf(),
                list->gButtonUnlockCoin->activeSelf(), list->gButtonUse->activeSelf(),
                list->tAdsButtonText->text()};
    }
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        // Searching back from position 0 tests for a prefix: "Ads:x" gives 0 and is left out,
        // "Game:x" gives no match and is kept.
        for (const auto& e : sink->Events())
            // The ads manager reports its own ad events (a banner that did not load, ...).
            if (e.kind == services::AnalyticsEventKind::Design && e.name.rfind("Ads:", 0) != 0)
                names.push_back(e.name);
        return names;
    }
    HeldAds ads;
    std::shared_ptr<services::MemoryAnalyticsSink> sink;
    CharacterSelect* list = nullptr;
};

TEST_F(CharacterSelectTest, EachItemOffersTheButtonsItsLockPriceAdFlagAndEventCallFor) {
    struct Case {
        const char* name;
        PickerItem item;
        bool unlocked;
        Buttons expected;
    };
    // A price takes the place of the ad: at 180 coins only the coin button shows, though the ad
    // flag is set. An event changes the caption to "EVENT" and, together with a price, hides all
    // the buttons; without a price the ads button stays. Once unlocked, the item offers only Use.
    const Case cases[] = {
        {"locked, priced", Item("a", 180), false, {false, true, true, false, "FREE"}},
        {"locked, priced, event", Item("a", 180, true, "Home"), false, {false, false, false, false, "EVENT"}},
        {"locked, free by ad", Item("a"), false, {true, true, false, false, "FREE"}},
        {"locked, event only, no event scene",
         Item("a", 0, false),
         false,
         {false, true, false, false, "FREE"}},
        {"locked, event", Item("a", 0, true, "Home"), false, {true, false, false, false, "EVENT"}},
        {"unlocked, not in use", Item("a", 180), true, {false, true, false, true, "FREE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the id "a", so an unlock stored by one case would change the next. The
        // wipe comes before Make because opening stores the defaults again.
        Prefs().DeleteAll();
        if (c.unlocked) PlayerDataStore::UnlockCharacter("OP-", "a", 1);
        // "free" stands first and is the one in use after opening, so the item under test at index
        // 1 is never in use by itself.
        Make({Item("free"), c.item});
        Click(1);
        EXPECT_EQ(Shown(), c.expected);
        DestroyImmediate(list->gameObject());
    }
}

TEST_F(CharacterSelectTest, OpeningMarksTheDefaultsUsesTheFirstItemAndRaisesChangesOnlyForANewId) {
    Make({Item("free"), Item("b")});
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("OP-", "free"));
    EXPECT_EQ(Prefs().GetString("OP-InUseCharacter"), "free");
    EXPECT_EQ(list->currentCell, 0);
    EXPECT_TRUE(list->cells[0].isInUse);
    // After a use of the unlocked item in use, no button is left.
    EXPECT_EQ(Shown(), (Buttons{false, true, false, false, "FREE"}));

    int changes = 0;
    // Set after opening, so the use of the first item during Open is not counted.
    list->onCharacterChange = [&] { ++changes; };
    list->UseCell(0);
    EXPECT_EQ(changes, 0);
    // Unlocked straight in the store, without the picker, so the one change counted below comes
    // from UseCell alone.
    PlayerDataStore::UnlockCharacter("OP-", "b", 1);
    list->UseCell(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs().GetString("OP-InUseCharacter"), "b");
    list->UseCell(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(CharacterSelectTest, CoinsAtExactlyThePriceBuyOnceAndTooFewCoinsChangeNothing) {
    // 180 equals the price of "op-storm" and lies below the 500 of "dear", so one balance tests
    // both sides of the limit.
    PlayerDataStore::SetPlayerCoin(180);
    Make({Item("free"), Item("op-storm", 180), Item("dear", 500)});
    Click(2);
    list->OnUnlockWithCoin(); // 180 < 500: a toast, nothing else
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 180);
    EXPECT_FALSE(PlayerDataStore::IsCharacterUnlocked("OP-", "dear"));
    EXPECT_TRUE(sink->Events().empty());

    Click(1);
    list->OnUnlockWithCoin();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 0);
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("OP-", "op-storm"));
    EXPECT_EQ(Prefs().GetString("OP-InUseCharacter"), "op-storm");
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Game:OP-CharacterUnlock:op-storm"});
    // A purchase records exactly two events in a fixed order: the unlock at index 0, then the
    // spent coins at index 1.
    ASSERT_EQ(sink->Events().size(), 2u);
    EXPECT_EQ(sink->Events()[1], services::AnalyticsEvent::Resource(services::ResourceFlow::Sink, "Coin", 180,
                                                                    "BonusCoin", "UnlockCharacterop-storm"));

    // A second press (a double click, or a button not yet hidden) charges nothing.
    PlayerDataStore::SetPlayerCoin(500);
    list->OnUnlockWithCoin();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 500);
    EXPECT_EQ(sink->Events().size(), 2u);
}

TEST_F(CharacterSelectTest, ARewardedAdUnlocksOnceAndPressesWhileItIsOpenAreIgnored) {
    Make({Item("free"), Item("b"), Item("c")});
    Click(1);
    list->OnPreviewUnlockWithAds();
    // The first ad is still held open, so this press must not reach Show; requests stays at 1.
    list->OnPreviewUnlockWithAds();
    EXPECT_EQ(ads.requests, 1);
    EXPECT_TRUE(list->IsAdPending());
    // Nor can coins be spent while it is open.
    list->cells[1].coin = 10;
    list->OnUnlockWithCoin();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 100);
    // Taken back before the reward, so the unlock runs on an item without a price as it did when
    // the ad was requested.
    list->cells[1].coin = 0;
    ads.Reward();
    Frames(2);
    EXPECT_FALSE(list->IsAdPending());
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("OP-", "b"));
    EXPECT_EQ(Prefs().GetString("OP-InUseCharacter"), "b");
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Game:OP-CharacterUnlock:b"});

    // No ad: the item stays locked and the next press may try again.
    ads.available = false;
    // The manager asks for a new ad and gets "no fill", so the next press finds none to show.
    game::AdsManager::Instance().RequestRewardedAd();
    Click(2);
    list->OnPreviewUnlockWithAds();
    EXPECT_FALSE(list->IsAdPending());
    EXPECT_FALSE(PlayerDataStore::IsCharacterUnlocked("OP-", "c"));
    // Still 1: without a loaded ad, Show is never called.
    EXPECT_EQ(ads.requests, 1);
    ads.available = true;
    game::AdsManager::Instance().RequestRewardedAd();
    // Item "c" is still selected from the last click, so a plain second press is enough. It works
    // only if the failed try left nothing pending.
    list->OnPreviewUnlockWithAds();
    EXPECT_EQ(ads.requests, 2);
    EXPECT_TRUE(list->IsAdPending());
}

TEST_F(CharacterSelectTest, AnEventItemLoadsItsSceneOnlyWhenTheGameHasIt) {
    int built = 0;
    // The builder raises the counter each time the scene is built, so built tells whether and how
    // often it was loaded. "NoSuchScene" is left unregistered on purpose.
    SceneManager::Register("EventWeek", [&](Scene&) { ++built; });
    Make({Item("free"), Item("b", 0, true, "NoSuchScene"), Item("c", 0, true, "EventWeek")});
    GameObject::Create("Controller")->AddComponent<game::SceneController>();
    Click(1);
    list->OnPreviewUnlockWithAds();
    Frames(3);
    EXPECT_EQ(built, 0);
    // The item also allows ads, yet an event whose scene is missing does not fall back to showing
    // one.
    EXPECT_EQ(ads.requests, 0);
    Click(2);
    list->OnPreviewUnlockWithAds();
    Frames(30);
    EXPECT_EQ(built, 1);
    // A scene that does load takes the place of the ad too, so no request was made in the whole
    // test.
    EXPECT_EQ(ads.requests, 0);
}

} // namespace
