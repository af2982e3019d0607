/*
 * Checks the path from choosing a song to starting it: list rows and search, card locks, purchases
 * and unlocks, the options popup, player names and the week map. Most tests build the one
 * component they need by hand, set its fields, call its methods and compare the component with
 * what PlayerDataStore holds. Work spread over frames, such as downloads and animations, is driven
 * by Frames, so the frame counts belong to what is being checked. The tests share the preference
 * store, the static GameConfig values and the static song list, which the fixture clears or
 * restores around each test.
 */
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/gameplay/SongDelivery.h"
#include "game/screens/RunServices.h"
#include "game/selection/pickers/PlayerName.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectGameNoteDirection.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/selection/songs/SongSearch.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/WeekProgressionUI.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace game;

namespace {
// The lock type is set after construction, since the constructor call does not carry it. Ads are
// the default, which most of the list tests rely on.
Song MakeSong(const std::string& id, const std::string& name, const std::string& singer,
              SongUnlockType unlock = SongUnlockType::BY_ADS) {
    Song s(id, "", name, singer, false, false, true, true);
    s.unlockType = unlock;
    return s;
}

// Reduces songs to their ids, so one comparison checks both which songs came back and in what
// order.
std::vector<std::string> Ids(const std::vector<Song>& songs) {
    std::vector<std::string> ids;
    for (const Song& s : songs) ids.push_back(s.id);
    return ids;
}

// Starts and ends each test with an empty preference store, so coins, unlocks and options cannot
// pass from one test to the next.
class SongChoiceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefs::Prefs().DeleteAll();
        // TearDown reads these back by index, so the order here and the indices there must change
        // together.
        saved_ = {GameConfig::CAN_UNLOCK_SONG_BY_STARS, GameConfig::NUM_ADS_TO_UNLOCK_SONG,
                  GameConfig::IS_COIN_SYSTEM_ENABLED, GameConfig::IS_LOCK_SWAP_CHARACTER};
    }
    void TearDown() override {
        GameConfig::CAN_UNLOCK_SONG_BY_STARS = saved_[0];
        GameConfig::NUM_ADS_TO_UNLOCK_SONG = saved_[1];
        GameConfig::IS_COIN_SYSTEM_ENABLED = saved_[2];
        GameConfig::IS_LOCK_SWAP_CHARACTER = saved_[3];
        // The list of visible songs is static and would otherwise outlive the test that filled it.
        ListSongController::listVisibleSongs.clear();
        prefs::Prefs().DeleteAll();
        EngineTest::TearDown();
    }
    std::vector<int> saved_;
};
} // namespace

// A is open and B is the first locked song, so the notice goes in at index 1 and pushes B and C
// down by one. The notice row is 120 high and song rows are 300.
TEST_F(SongChoiceTest, TheNoticeRowGoesBeforeTheFirstLockedSongAfterAnOpenOne) {
    GameConfig::CAN_UNLOCK_SONG_BY_STARS = 1;
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = 3;
    PlayerDataStore::SetSongUnlockedInMode(GameMode::FreePlay, "A", 1);
    auto* list = engine::GameObject::Create("list")->AddComponent<ListSongController>();
    ListSongController::listVisibleSongs = {MakeSong("A", "Alpha", "x"), MakeSong("B", "Beta", "y"),
                                            MakeSong("C", "Gamma", "z")};
    int notice = -1;
    const std::vector<Song> rows = list->BuildAllSongRows(&notice);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"A", ListSongController::NOTICE_ID, "B", "C"}));
    EXPECT_EQ(notice, 1);
    // Row heights are worked out from these two fields. They are set by hand here because building
    // the rows only returns them.
    list->listSongs = rows;
    list->noticeIndex = notice;
    auto* scroller = engine::GameObject::Create("rows")->AddComponent<engine::ui::RecyclingList>();
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) heights.push_back(list->GetCellViewSize(*scroller, i));
    EXPECT_EQ(heights, (std::vector<float>{300, 120, 300, 300}));

    // With the switch off, or no ads to watch, there is no notice row.
    for (auto [stars, ads] : {std::pair{0, 3}, std::pair{1, 0}}) {
        GameConfig::CAN_UNLOCK_SONG_BY_STARS = stars;
        GameConfig::NUM_ADS_TO_UNLOCK_SONG = ads;
        // notice still holds 1 from the first build, so the call has to write NO_NOTICE itself and
        // not leave the value alone.
        list->BuildAllSongRows(&notice);
        EXPECT_EQ(notice, ListSongController::NO_NOTICE) << stars << " " << ads;
    }
}

// The first search finds Abba and Cab by name, then Bob by its singer "ab". While the text grows,
// a search looks only through the last results, so Reset or a query that does not extend the last
// one is needed before newly added songs can be found.
TEST_F(SongChoiceTest, SearchNarrowsWhileTypingAndStartsAgainOtherwise) {
    std::vector<Song> all = {MakeSong("1", "Abba", "q"), MakeSong("2", "Cab", "q"),
                             MakeSong("3", "Bob", "ab"), MakeSong("4", "Đường", "q")};
    for (Song& s : all) s = Song(s.id, "", s.songName, s.singer, false, false, true, true);
    SongSearch search;
    EXPECT_EQ(Ids(search.Search(all, "a")), (std::vector<std::string>{"1", "2", "3"}));
    // "ab" narrows the results of "a": a song added to the list meanwhile is not searched.
    std::vector<Song> more = all;
    // "Ablaze" matches "ab" by name, so its absence from the next result shows that the full list
    // was not searched.
    more.push_back(Song("5", "", "Ablaze", "q", false, false, true, true));
    EXPECT_EQ(Ids(search.Search(more, "ab")), (std::vector<std::string>{"1", "2", "3"}));
    // "b" does not extend "ab": every visible song again, name matches before singer matches.
    EXPECT_EQ(Ids(search.Search(more, "b")), (std::vector<std::string>{"1", "2", "3", "5"}));
    // Accents fold and case is ignored.
    search.Reset();
    // Đ has no decomposed form in Unicode, so stripping accents alone would not turn it into D. It
    // needs a mapping of its own.
    EXPECT_EQ(Ids(search.Search(all, "DUONG")), (std::vector<std::string>{"4"}));
}

// The unlock type alone decides which buttons a locked card offers. One card goes through all the
// types, so UpdateLockState has to hide buttons as well as show them: after ALL has shown both,
// BY_ADS must take the coin button away.
TEST_F(SongChoiceTest, CardLockStateFollowsTheUnlockType) {
    struct Row {
        SongUnlockType type;
        bool ads, coins;
    } rows[] = {{SongUnlockType::ALL, true, true},
                {SongUnlockType::BY_ADS, true, false},
                {SongUnlockType::BY_COIN, false, true},
                {SongUnlockType::BY_EVENT, false, false}};
    // With the coin system on, a hidden coin button can only be the work of the unlock type.
    GameConfig::IS_COIN_SYSTEM_ENABLED = 1;
    auto* go = engine::GameObject::Create("card");
    auto* card = go->AddComponent<SongUI>();
    card->unlockButton = engine::Ref<engine::GameObject>(engine::GameObject::Create("ads", go->transform()));
    card->unlockByCoinObject =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("coin", go->transform()));
    for (const Row& row : rows) {
        card->song = MakeSong("s", "S", "x", row.type);
        card->UpdateLockState(false, 3);
        EXPECT_EQ(card->unlockButton->activeSelf(), row.ads) << static_cast<int>(row.type);
        EXPECT_EQ(card->unlockByCoinObject->activeSelf(), row.coins) << static_cast<int>(row.type);
    }
}

// A negative configured count is held at zero both in the total and in what remains, so no card
// can show a debt of ads.
TEST_F(SongChoiceTest, AdsCountsBelowZeroShowNone) {
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = -4;
    auto* list = engine::GameObject::Create("list")->AddComponent<ListSongController>();
    const Song song = MakeSong("s", "S", "x");
    EXPECT_EQ(ListSongController::TotalAds(song), 0);
    EXPECT_EQ(list->AdsRemaining(song), 0);
}

// The price is 120. At 119 coins the purchase is refused, with balance and lock unchanged; at 130
// it leaves 10 and opens the song. The unlock belongs to the mode it was bought in, so the same
// song stays locked for FreePlayNoteUp.
TEST_F(SongChoiceTest, BuyingASongChecksTheBalanceAndSavesCoinsWithTheUnlock) {
    Song song = MakeSong("kites", "Kites", "x", SongUnlockType::BY_COIN);
    EXPECT_EQ(song.GetCoinUnlockPrice(), 120); // -1: the configured base price
    PlayerDataStore::SetPlayerCoin(119);
    EXPECT_FALSE(PlayerDataStore::BuySongInMode(GameMode::FreePlay, song.id, 120));
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 119);
    EXPECT_FALSE(PlayerDataStore::IsSongUnlockedInMode(GameMode::FreePlay, song));
    PlayerDataStore::SetPlayerCoin(130);
    EXPECT_TRUE(PlayerDataStore::BuySongInMode(GameMode::FreePlay, song.id, 120));
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 10);
    EXPECT_TRUE(PlayerDataStore::IsSongUnlockedInMode(GameMode::FreePlay, song));
    EXPECT_FALSE(PlayerDataStore::IsSongUnlockedInMode(GameMode::FreePlayNoteUp, song));
}

TEST_F(SongChoiceTest, CoinUnlockWithTooFewCoinsTakesNothing) {
    auto* card = engine::GameObject::Create("card")->AddComponent<SongUI>();
    card->song = MakeSong("kites", "Kites", "x", SongUnlockType::BY_COIN);
    // The card's id and its hasSong flag are set by hand along with the song, in place of the
    // card's normal set-up.
    card->songID = "kites";
    card->hasSong = true;
    // One coin short of the base price of 120, so the unlock has to end without charging and
    // without staying in its busy state.
    PlayerDataStore::SetPlayerCoin(119);
    card->OnClickUnlockByCoin();
    Frames(2);
    EXPECT_FALSE(card->isUnlockingByCoin());
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 119);
    EXPECT_FALSE(PlayerDataStore::IsSongUnlockedInMode(GameMode::FreePlay, card->song));
}

namespace {
// Stage data that takes a few frames to arrive, or never does.
struct SlowDelivery : SongDelivery {
    bool succeeds = true;
    int downloads = 0;
    // Takes ten frames: long enough for a second click to fall inside the download, and short
    // enough to be over within the 20 frames the test waits. It ends in the same way whether or
    // not the data arrived.
    engine::Routine CheckAndDownloadMap(const Song&, bool, bool) override {
        ++downloads;
        for (int i = 0; i < 10; ++i) co_await engine::NextFrame{};
    }
    // The one place where a failed download shows, so the card has to ask here before it takes any
    // coins.
    bool IsLoaded(const Song&) const override { return succeeds; }
};
} // namespace

TEST_F(SongChoiceTest, ACoinUnlockChargesOnceAfterTheStageDataArrivesAndNeverOnAFailedDownload) {
    SlowDelivery delivery;
    // The delivery is a local object that is only pointed to, so it has to be unset before the
    // test returns.
    SongDelivery::Set(&delivery);
    // The failing run comes first because it must leave the song locked. The other way round, the
    // second run would start with a song already bought.
    for (bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds);
        delivery.succeeds = succeeds;
        delivery.downloads = 0;
        auto* card = engine::GameObject::Create("card")->AddComponent<SongUI>();
        card->song = MakeSong("river", "River", "x", SongUnlockType::BY_COIN);
        // A song outside the build needs its stage data fetched, which sends the unlock through
        // the slow delivery.
        card->song.isIncludeInBuild = false;
        // The song's own price of 50 takes the place of the configured base price.
        card->song.numCoinUnlock = 50;
        card->songID = "river";
        card->hasSong = true;
        PlayerDataStore::SetPlayerCoin(120);
        card->OnClickUnlockByCoin();
        // Two frames in, the ten-frame download is still running, so the next click meets an
        // unlock in progress.
        Frames(2);
        card->OnClickUnlockByCoin(); // while the data is on its way: ignored
        EXPECT_TRUE(card->isUnlockingByCoin());
        // Coins spent elsewhere meanwhile are counted by the check made as the coins go.
        PlayerDataStore::SetPlayerCoin(100);
        Frames(20);
        EXPECT_FALSE(card->isUnlockingByCoin());
        EXPECT_EQ(delivery.downloads, 1);
        // The price comes off the balance at the time of charging: 100 - 50 = 50, not the 70 that
        // the 120 held at the click would give. After a failed download the 100 coins stay.
        EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), succeeds ? 50 : 100);
        EXPECT_EQ(PlayerDataStore::IsSongUnlockedInMode(GameMode::FreePlay, card->song), succeeds);
        // Removes the card and lets a frame pass, so the next round starts without the old one.
        engine::Destroy(card->gameObject());
        Frames(1);
    }
    SongDelivery::Set(nullptr);
}

// Init has to undo the choice made for the previous song, or song b would open with rising notes
// that the player picked for a. For a song with no note-up mode the whole selector is hidden.
TEST_F(SongChoiceTest, AReusedCardStartsEachSongOnFallingNotes) {
    auto* direction = engine::GameObject::Create("direction")->AddComponent<SelectGameNoteDirection>();
    // Note-up has to be unlocked for the selection below to take effect. This setting is not among
    // those the fixture saves, so the test sets it again at the end.
    GameConfig::IS_LOCK_NOTE_UP = 0;
    direction->Init(MakeSong("a", "A", "x"), nullptr);
    direction->SelectGameNoteUp();
    EXPECT_EQ(direction->noteDirection, NoteDirection::DOWN_TO_UP);
    direction->Init(MakeSong("b", "B", "x"), nullptr);
    EXPECT_EQ(direction->noteDirection, NoteDirection::UP_TO_DOWN);
    Song noUp = MakeSong("c", "C", "x");
    noUp.hasNoteUpMode = false;
    direction->Init(noUp, nullptr);
    EXPECT_FALSE(direction->gameObject()->activeSelf());
    GameConfig::IS_LOCK_NOTE_UP = 1;
}

// Text that is not entirely a number counts as 0, as "12x" does, while spaces around a number are
// allowed. Values are held between 0 and the song length, so "-5" and "500" become 0 and 100. An
// end that is not after the start is dropped: 50 and 20 give 50 and 0, and so do equal times. A
// length of 0 sets no upper limit, so the end of 9 is kept.
TEST_F(SongChoiceTest, TypedTimesThatDoNotParseAreUnsetAndRangesAreHeld) {
    struct Row {
        const char *start, *end;
        float length;
        int wantStart, wantEnd;
    } rows[] = {{"", "", 100, 0, 0},        {"abc", "12x", 100, 0, 0}, {"10", "40", 100, 10, 40},
                {"-5", "500", 100, 0, 100}, {"50", "20", 100, 50, 0},  {"30", "30", 100, 30, 0},
                {" 7 ", "9", 0, 7, 9}};
    for (const Row& r : rows) {
        const CustomTimeRange range = ParseCustomTimeRange(r.start, r.end, r.length);
        EXPECT_EQ(range.start, r.wantStart) << r.start << "/" << r.end;
        EXPECT_EQ(range.end, r.wantEnd) << r.start << "/" << r.end;
    }
}

// hell is the last difficulty and easy the first, so a step past either end comes out at the
// other.
TEST_F(SongChoiceTest, DifficultyWrapsBothWays) {
    EXPECT_EQ(NextDifficulty(GameDifficulty::hell), GameDifficulty::easy);
    EXPECT_EQ(PreviousDifficulty(GameDifficulty::easy), GameDifficulty::hell);
    EXPECT_EQ(NextDifficulty(GameDifficulty::normal), GameDifficulty::hard);
}

// Choosing the second character, automatic play or another difficulty makes the song custom, and
// the plain play button gives way to the one that needs an ad. Showing the popup again, even for
// the same song, has to clear all of these choices.
TEST_F(SongChoiceTest, ShowResetsTheOptionsAndCustomChoicesNeedTheAd) {
    auto* go = engine::GameObject::Create("popup");
    auto* popup = go->AddComponent<SongOptionPopup>();
    // Children hang under the popup's own object, and each call makes a new one with the given
    // name.
    auto child = [&](const char* name) {
        return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, go->transform()));
    };
    popup->container = child("container");
    popup->buttonPlay = child("play");
    popup->buttonPlayByAds = child("ads");
    auto* select = child("select")->AddComponent<SelectMode>();
    select->askInterstitial = false;
    popup->selectMode = engine::Ref<SelectMode>(select);
    const Song song = MakeSong("s", "S", "x");
    popup->Show(song, GameMode::FreePlay);
    popup->OnSelectCharacter2();
    popup->OnSelectBotPlay();
    select->NextMode();
    EXPECT_FALSE(popup->buttonPlay->activeSelf());
    EXPECT_TRUE(popup->buttonPlayByAds->activeSelf());
    // The same song and mode as before, so the reset comes from Show itself and not from a change
    // of song.
    popup->Show(song, GameMode::FreePlay);
    EXPECT_FALSE(popup->isCharacter2);
    EXPECT_FALSE(popup->isBotPlay);
    EXPECT_FALSE(popup->isNoteUp);
    EXPECT_EQ(select->currentDifficultMode, GameDifficulty::normal);
    EXPECT_TRUE(popup->buttonPlay->activeSelf());
    // Options opened for the song in this mode need no ad any more.
    PlayerDataStore::SetSongOption(GameMode::FreePlay, "s", 1);
    // Moves the difficulty away from normal again, which needed the ad earlier. The stored option
    // now keeps the play button in place.
    select->NextMode();
    EXPECT_TRUE(popup->buttonPlay->activeSelf());
}

// One selector is used for all three songs. After "warmup" the swap is on, so Init for the last
// song must clear it as well as report the lock.
TEST_F(SongChoiceTest, SwapIsAlwaysOpenForTheTutorialAndWarmUp) {
    GameConfig::IS_LOCK_SWAP_CHARACTER = 1;
    auto* swap = engine::GameObject::Create("swap")->AddComponent<SwapCharacterSelect>();
    for (const char* id : {"tutorial", "warmup"}) {
        swap->Init(MakeSong(id, "T", "x"));
        swap->SelectChar2();
        EXPECT_TRUE(swap->isSwapCharacter) << id;
    }
    swap->Init(MakeSong("other", "O", "x"));
    EXPECT_FALSE(swap->isSwapCharacter);
    EXPECT_FALSE(swap->IsUnlocked());
}

// Filtering drops characters without putting anything in their place: "Đỗ" disappears and the
// spaces on both sides of it stay, which leaves two in a row. Cleaning trims the ends, gives a
// name with nothing left a default, and cuts long ones to the maximum length.
TEST_F(SongChoiceTest, PlayerNamesAreFilteredTrimmedAndCapped) {
    EXPECT_EQ(FilterPlayerName("a_b!c"), "abc");
    EXPECT_EQ(FilterPlayerName("Ana Đỗ 7"), "Ana  7");
    EXPECT_EQ(CleanPlayerName("  Kit  "), "Kit");
    EXPECT_EQ(CleanPlayerName("   "), "Anonymous");
    EXPECT_EQ(CleanPlayerName(""), "Anonymous");
    EXPECT_EQ(CleanPlayerName(std::string(40, 'x')).size(), PLAYER_NAME_MAX_LENGTH);
}

// The fraction is the first number over the second, held at 1 from above: 1 of 4 gives 0.25 and 9
// of 4 gives 1. A second number of 0 gives 0.
TEST_F(SongChoiceTest, MapScrollNeverDividesByZero) {
    EXPECT_EQ(WeekProgressionUI::ScrollFraction(3, 0), 0.0f);
    EXPECT_EQ(WeekProgressionUI::ScrollFraction(1, 4), 0.25f);
    EXPECT_EQ(WeekProgressionUI::ScrollFraction(9, 4), 1.0f);
}

// A line to a week further on leaves by the node's own anchor for that line: down, across at the
// anchor's height and up into the other node, in straight pieces.
TEST_F(SongChoiceTest, ASkippedWeekNumberDrawsOnLinePathOneAndPastTheLinesNothing) {
    // Builds a map node at the given x, with its line anchors and one empty path for each line it
    // may draw.
    auto make = [](const char* name, int week, float x) {
        auto* go = engine::GameObject::Create(name);
        engine::ui::RectTransform::Ensure(go)->SetAnchoredPosition({x, 0});
        auto* item = go->AddComponent<WeekProgressionItem>();
        item->week = week;
        item->weekId = name;
        item->points = {{0, 0}, {0, -10}, {0, -20}};
        auto* piece = engine::GameObject::Create("piece", go->transform());
        piece->AddComponent<engine::ui::Image>();
        // The piece is just the pattern for the segments, so it stays hidden itself.
        piece->SetActive(false);
        for (int i = 0; i < WeekProgressionItem::LINE_COUNT; ++i) {
            auto* line = engine::GameObject::Create("line", go->transform());
            engine::ui::RectTransform::Ensure(line);
            auto* path = line->AddComponent<LinePathUI>();
            path->linePrefab = engine::Ref<engine::ui::Image>(piece->GetComponent<engine::ui::Image>());
            path->container = engine::Ref<engine::GameObject>(line);
            item->linePaths.emplace_back(path);
        }
        return item;
    };
    WeekProgressionItem* a = make("w1", 1, 0);
    WeekProgressionItem* c = make("w3", 3, 200);
    // The line leaves (0, 0), goes down to the anchor at -10, across to x 200 and back up to 0.
    // That makes three pieces.
    EXPECT_TRUE(a->DrawLine(*c, 1));
    EXPECT_TRUE(a->linePaths[0]->segments.empty());
    const LinePathUI& path = *a->linePaths[1];
    ASSERT_EQ(path.segments.size(), 3u);
    // Size first, then position, which is the middle of the piece. Pieces are 5 thick: the way
    // down is 10 long and centred at -5, and the stretch across is 200 long and centred at x 100.
    const std::vector<std::pair<engine::Vec2, engine::Vec3>> pieces = {
        {{5, 10}, {0, -5, 0}}, {{200, 5}, {100, -10, 0}}, {{5, 10}, {200, -5, 0}}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::ui::Image* segment = path.segments[i].Get();
        EXPECT_EQ(engine::ui::RectTransform::Ensure(segment->gameObject())->sizeDelta(), pieces[i].first)
            << i;
        EXPECT_EQ(segment->transform()->localPosition(), pieces[i].second) << i;
    }
    // The node remembers which of its lines leads to which week.
    EXPECT_EQ(a->lineOfNextWeek.at("w3"), 1);
    // Drawn again, the path is replaced rather than doubled.
    EXPECT_TRUE(a->DrawLine(*c, 1));
    EXPECT_EQ(path.segments.size(), 3u);
    // LINE_COUNT is one past the last index, so the call has to refuse it rather than read beyond
    // the paths.
    EXPECT_FALSE(a->DrawLine(*c, WeekProgressionItem::LINE_COUNT));
}

// The marks change one after another: the current lock fades out, its clear mark fades in, then
// the next week's lock fades out. Only after that does the larger scale of 1.1 pass from the
// current node to the following one.
TEST_F(SongChoiceTest, TheMapUnlockAnimationFadesTheMarksInTurnThenScalesAndOpensTheLines) {
    LevelController* level = EnsureRunServices();
    // The test takes the first week as the current one, so both the weeks and their successors
    // must exist before front() is called.
    ASSERT_FALSE(level->weeksInfo.empty());
    level->currentWeek = level->weeksInfo.front().week;
    const std::vector<int> next = LevelController::GetNextWeeksCanUnlock(level->currentWeek);
    ASSERT_FALSE(next.empty());

    auto* map = engine::GameObject::Create("map")->AddComponent<WeekProgressionUI>();
    auto image = [](engine::Transform* parent, const char* name, float alpha) {
        auto* i = engine::GameObject::Create(name, parent)->AddComponent<engine::ui::Image>();
        i->color.a = alpha;
        return engine::Ref<engine::ui::Image>(i);
    };
    // The node is its own container, so a scale set on the item can be read from the same object.
    // The lock starts fully visible and the clear mark invisible, as on a week not yet cleared.
    auto node = [&](int week) {
        auto* go = engine::GameObject::Create("node", map->transform());
        auto* item = go->AddComponent<WeekProgressionItem>();
        item->week = week;
        item->container = engine::Ref<engine::GameObject>(go);
        item->lockIcon = image(go->transform(), "lock", 1.0f);
        item->clearIcon = image(go->transform(), "clear", 0.0f);
        map->weekItems.emplace_back(item);
        return item;
    };
    WeekProgressionItem* current = node(level->currentWeek);
    // The current week starts enlarged, so the end of the animation has a scale to take back.
    current->SetScale(1.1f);
    WeekProgressionItem* following = node(next.front());

    map->PlayAnimUnlockNextWeek();
    Frames(18); // 0.3 s: the current lock is gone, its clear mark on its way, the next lock untouched
    EXPECT_EQ(current->lockIcon->color.a, 0.0f);
    EXPECT_GT(current->clearIcon->color.a, 0.0f);
    EXPECT_LT(current->clearIcon->color.a, 1.0f);
    EXPECT_EQ(following->lockIcon->color.a, 1.0f);
    EXPECT_EQ(current->container->transform()->localScale().x, 1.1f) << "scales change at the end";
    // 42 frames in all, 0.7 s at the same rate, by which time the fades and the scale change are
    // over.
    Frames(24);
    EXPECT_EQ(current->clearIcon->color.a, 1.0f);
    EXPECT_EQ(following->lockIcon->color.a, 0.0f);
    EXPECT_EQ(current->container->transform()->localScale().x, 1.0f);
    EXPECT_EQ(following->container->transform()->localScale().x, 1.1f);

    // The clear animation replaces whatever the map still played and bounces the icon back to 1.
    current->weekIcon = image(current->gameObject()->transform(), "icon", 1.0f);
    map->PlayAnimClearWeek(current->week);
    // After 12 frames, 0.2 s, the icon is at its peak of 1.5, and 14 frames later it has to be
    // back at exactly 1.
    Frames(12);
    EXPECT_EQ(current->weekIcon->transform()->localScale().x, 1.5f);
    Frames(14);
    EXPECT_EQ(current->weekIcon->transform()->localScale().x, 1.0f);
}
