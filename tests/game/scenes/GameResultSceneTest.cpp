/*
 * Opens the result scene with a prepared outcome and checks what its panels show, offer, pay out
 * and announce. The finished game travels through the shared DataTransaction, while the song, week
 * and mode come from the LevelController, so both have to be filled in before the scene is loaded.
 * The fixture supplies a won game and a spy on the activity bus; tests change the parts they need,
 * open the scene, run frames until the reveal is over and press the panel's buttons. Tests that go
 * through several cases mostly load Home in between, so that each case meets a newly built result
 * scene. Much of the state is static and shared between tests, so several of them put their
 * settings back at the end.
 */
#include "game/scenes/GameResultScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/flow/BannerAds.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/scenes/HomeScene.h"
#include "game/screens/GameResultSceneController.h"
#include "game/screens/RunServices.h"
#include "game/screens/results/QivGameResult.h"
#include "game/screens/results/QivWeekClear.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/WeekProgressionUI.h"
#include "game/songs/LevelController.h"
#include "support/BannerStrip.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::GameResultSceneController;

namespace {
// Keeps the game records the bus hands out.
struct FinishedSpy : game::IGameActivityHandler {
    // Names the two activity types this handler takes, which are the same two that Handle sorts.
    ACCEPTED_ACTIVITIES(FinishedSpy, game::SongFinishedActivity, game::MatchResultActivity)
    std::vector<std::shared_ptr<game::SongFinishedActivity>> finished;
    // Kept apart from the won games, so a test can tell which kind of announcement an outcome
    // produced.
    std::vector<std::shared_ptr<game::MatchResultActivity>> results;
    // Sorts by the activity's real type: a cast that does not fit gives null and its list is left
    // alone. The shared pointers keep each activity alive after the bus has let go of it.
    void Handle(const std::shared_ptr<game::IGameActivity>& activity) override {
        if (auto won = std::dynamic_pointer_cast<game::SongFinishedActivity>(activity))
            finished.push_back(won);
        if (auto other = std::dynamic_pointer_cast<game::MatchResultActivity>(activity))
            results.push_back(other);
    }
};

// Sets up a won game before each test, so a test only states what differs, such as a loss or
// another mode. The scene is not opened here, because changes to the hand-over must come before
// Open().
class GameResultSceneTest : public testsupport::EngineTest {
protected:
    FinishedSpy spy;
    // Shared with the hand-over, so tests can check that an announcement carries this very record
    // and not just an equal one.
    std::shared_ptr<game::MatchRecorder> record = std::make_shared<game::MatchRecorder>();
    void SetUp() override {
        EngineTest::SetUp();
        // A first launch: scene changes offer no interstitial (each home visit counts one more).
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterHomeScene();
        game::RegisterGameResultScene();
        // The result scene takes the finished game from this one shared instance, so values set
        // here reach it through the scene load.
        auto* hand = game::DataTransaction::Instance();
        // The counts all differ, so a mixed-up pair shows in the text. On the panel, perfect 41
        // reads as Sick, good 7 as Good, cool 3 as Bad and miss 2 as Misses.
        hand->perfectCount = 41;
        hand->goodCount = 7;
        hand->coolCount = 3;
        hand->badCount = 1;
        hand->missCount = 2;
        hand->gameAccuracy = 787 / 100.0f; // as the game hands it over: whole hundredths
        // Shown on the panel as 12,345, and the number the leaderboard test expects to find
        // stored.
        record->Score = 12345;
        hand->matchRecorder = record;
        hand->gameResult = game::GameResultType::WIN;
        game::GameActivityCenter::Instance()->Register(&spy);
    }
    void TearDown() override {
        // The bus was given the address of a member of this fixture, so it has to let go before
        // the fixture is destroyed.
        game::GameActivityCenter::Instance()->Unregister(&spy);
        EngineTest::TearDown();
    }
    // Loads the scene anew and runs a single frame, enough for its controller to exist but not for
    // the reveal. Returns null if there is no controller.
    GameResultSceneController* Open() {
        SceneManager::LoadScene("GameResult");
        Frames(1);
        return FindObjectOfType<GameResultSceneController>();
    }
    // The argument asks for inactive objects too, so the panel is still found while it is hidden.
    static game::QivGameResult* Panel() { return FindObjectOfType<game::QivGameResult>(true); }
    // Presses the button component directly, without a touch, so the check that it is active is
    // what keeps a test from using a button the player cannot see. A failed check leaves only this
    // helper and the test goes on.
    static void Press(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button && button->activeInHierarchy());
        button->GetComponent<engine::ui::Button>()->Press();
    }
};
} // namespace

TEST_F(GameResultSceneTest, RevealsTheHandedOverResultAndAnnouncesTheFinishedSong) {
    GameResultSceneController* screen = Open();
    ASSERT_NE(screen, nullptr);
    game::QivGameResult* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(screen->gGameResult->activeSelf());
    // 360 frames, six seconds at 60 a second, which is long enough for the whole reveal; many
    // tests below wait the same way.
    Frames(60 * 6);
    EXPECT_TRUE(panel->isResultShown);
    EXPECT_EQ(panel->gameResultText->text(), "<color=#FBEF73>VICTORY</color>");
    const std::string lines = panel->txtResult->text();
    EXPECT_NE(lines.find("Score:12,345"), std::string::npos) << "digits grouped by thousands: " << lines;
    // The colour tags are part of the text, so the search string has to carry them where they fall
    // between the counts.
    EXPECT_NE(lines.find("Sick:41</color> - <color=#44FF46>Good:7</color> - Bad:3"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("Misses:2</color> - Accuracy:7.87%"), std::string::npos) << lines;

    // The scene's own achievement listener takes the announcement in the same frame.
    ASSERT_EQ(spy.finished.size(), 1u);
    // Compares pointers: the announcement must carry the record that was handed over.
    EXPECT_EQ(spy.finished.front()->Record, record);
    EXPECT_TRUE(game::GameActivityCenter::Instance()->pendingActivities().empty());
}

TEST_F(GameResultSceneTest, TheTopLineShowsOnlyUpToNinetyPercent) {
    // The two values on either side of the limit: 90 still gets its line and 91 does not.
    for (int top : {90, 91}) {
        game::DataTransaction::Instance()->topPercent = top;
        // Leaving for Home between the rounds makes the second Open build a new panel instead of
        // finding the first one's text.
        SceneManager::LoadScene("Home");
        Frames(1);
        Open();
        Frames(60 * 6);
        const std::string lines = Panel()->txtResult->text();
        // Both sides are booleans, so one check covers both rounds: the line is found exactly when
        // top is 90.
        EXPECT_EQ(lines.find("Top " + std::to_string(top) + "% player") != std::string::npos, top == 90)
            << lines;
        // The top line adds one line break: four lines make 3 breaks, three lines make 2. This
        // also catches an empty line left behind at 91.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), top == 90 ? 3 : 2) << lines;
    }
}

TEST_F(GameResultSceneTest, LostGameShowsLoseAndTheHomeButtonLeads) {
    game::DataTransaction::Instance()->gameResult = game::GameResultType::LOSE;
    GameResultSceneController* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The headline and the announcement are there within two frames, so there is no need to wait
    // for the reveal.
    Frames(2);
    EXPECT_EQ(Panel()->gameResultText->text(), "<color=#FF1300>LOSE</color>");
    ASSERT_EQ(spy.results.size(), 1u) << "a lost game is announced as a match result";
    EXPECT_EQ(spy.results.front()->Record, record);

    Press(Panel()->btnHome);
    // Leaving the scene takes some frames, so the new scene is looked at only after 12 of them.
    Frames(12);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    // The mode's way back once its scene exists (another test of this run may have made it).
    const std::string songList = game::SceneNames::SCENE_LEVEL_SELECT();
    // Registered scenes stay known from test to test, so the expected name depends on which tests
    // have run before this one. Both answers are right for their case.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(),
              SceneManager::IsRegistered(songList) ? songList : "Home");
}

TEST_F(GameResultSceneTest, TheHomeButtonTakesTheModesWayBackOnceThatSceneExists) {
    auto* level = GameObject::Create("level")->AddComponent<game::LevelController>();
    // The mode is set before the scene name is asked for and before the result opens, as the way
    // back depends on it.
    level->gameMode = game::GameMode::FreePlay;
    const std::string songList = game::SceneNames::SCENE_LEVEL_SELECT();
    // A scene with an empty builder is enough, since only the name of the active scene is checked.
    SceneManager::Register(songList, [](Scene&) {});
    Open();
    Frames(2);
    Press(Panel()->btnHome);
    Frames(12);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), songList);
}

TEST_F(GameResultSceneTest, TheButtonsFollowTheOutcomeTheModeAndTheNextSong) {
    using game::SongUnlockType;
    // One outcome and the five buttons expected for it; the order of the flags has to match the
    // array read from the panel below.
    struct Row {
        game::GameMode mode;
        bool won;
        SongUnlockType next;
        // home, replay, next, ad+next, coins+next
        std::array<bool, 5> shown;
    };
    // A loss gives home and replay in either mode, whatever comes next. A free-play win adds the
    // ways to get the next song: coins for BY_COIN, an ad or coins for ALL, and nothing for
    // BY_EVENT. A story win leaves only the plain Next, even though the next song is marked
    // BY_COIN.
    const Row rows[] = {
        {game::GameMode::FreePlay, false, SongUnlockType::BY_COIN, {true, true, false, false, false}},
        {game::GameMode::FreePlay, true, SongUnlockType::BY_COIN, {true, true, false, false, true}},
        {game::GameMode::FreePlay, true, SongUnlockType::ALL, {true, true, false, true, true}},
        {game::GameMode::FreePlay, true, SongUnlockType::BY_EVENT, {true, true, false, false, false}},
        {game::GameMode::StoryMode, true, SongUnlockType::BY_COIN, {false, false, true, false, false}},
        {game::GameMode::StoryMode, false, SongUnlockType::BY_COIN, {true, true, false, false, false}},
    };
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 1; // "ALL" songs need an ad, so the next one is locked
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << game::GameModeName(row.mode) << (row.won ? " won" : " lost")
                                        << " next " << static_cast<int>(row.next));
        game::LevelController* level = game::EnsureRunServices();
        level->gameMode = row.mode;
        // Puts the run on the first song, so that the song at index 1 is the next one.
        level->currentSongId = 0;
        level->listSong.at(0).unlockType = SongUnlockType::ALL;
        level->listSong.at(1).unlockType = row.next;
        level->listSong.at(1).week = level->listSong.at(0).week; // the week goes on
        // The song just played counts as unlocked, so Replay is the plain button and the ad
        // variant stays hidden, as checked at the end of the round.
        game::PlayerDataStore::SetSongUnlockedInMode(row.mode, level->listSong.at(0).id, 1);
        game::DataTransaction::Instance()->gameResult =
            row.won ? game::GameResultType::WIN : game::GameResultType::LOSE;
        game::QivGameResult* panel = nullptr;
        // The level and the hand-over are complete by now; the panel chooses its buttons from them
        // when it is opened.
        SceneManager::LoadScene("Home");
        Frames(1);
        Open();
        Frames(1);
        panel = Panel();
        ASSERT_NE(panel, nullptr);
        // Reads the objects' own active flags, in the order home, replay, next, ad+next,
        // coins+next. Comparing whole arrays catches a button too many as well as one too few.
        const std::array<bool, 5> shown = {
            panel->btnHome->activeSelf(), panel->btnReplay->activeSelf(), panel->btnNext->activeSelf(),
            panel->btnUnlockAndNext->activeSelf(), panel->btnUnlockByCoinAndNext->activeSelf()};
        EXPECT_EQ(shown, row.shown);
        EXPECT_FALSE(panel->btnUnlockAndReplay->activeSelf());
    }
    // The setting is static, so it is put back to 0 for the tests that follow.
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 0;
}

// Coins+Next sells the next song through the store's one purchase: a price that is no price sells
// nothing and moves no coin, and a price the balance cannot pay is refused.
TEST_F(GameResultSceneTest, CoinsAndNextChargesThePriceOrSellsNothing) {
    struct Row {
        int price;
        bool sold;
        int charged;
    };
    // Against a balance of about 100: 50 is paid, 0 is a valid price and sells for nothing, and
    // 150 is too much. Charging -500 would add coins instead of taking them, and INT_MIN cannot
    // even be negated in an int, so both must be refused.
    const Row rows[] = {
        {50, true, 50}, {0, true, 0}, {150, false, 0}, {-500, false, 0}, {INT_MIN, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "price " << row.price);
        game::LevelController* level = game::EnsureRunServices();
        level->gameMode = game::GameMode::FreePlay;
        level->currentSongId = 0;
        game::PlayerDataStore::SetSongUnlockedInMode(level->gameMode, level->listSong.at(0).id, 1);
        game::Song& next = level->listSong.at(1);
        next.week = level->listSong.at(0).week;
        next.unlockType = game::SongUnlockType::BY_COIN;
        next.numCoinUnlock = row.price;
        // An earlier row may have sold this song, so it is locked again before each round.
        game::PlayerDataStore::SetSongUnlockedInMode(level->gameMode, next.id, 0);
        game::PlayerDataStore::SetPlayerCoin(100);
        game::DataTransaction::Instance()->gameResult = game::GameResultType::WIN;
        SceneManager::LoadScene("Home");
        Frames(1);
        Open();
        Frames(1);
        // The first result also pays the first achievements' coins: the purchase is what moves after.
        const int before = game::PlayerDataStore::GetPlayerCoin();
        Press(Panel()->btnUnlockByCoinAndNext);
        EXPECT_EQ(game::PlayerDataStore::IsSongUnlockedInMode(level->gameMode, next), row.sold);
        // For a price of 50 the balance is 50 lower; for each refused price charged is 0 and it
        // must not move in either direction.
        EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), before - row.charged);
        // The run moves on to the next song only after a sale; otherwise the current song stays
        // the first one.
        EXPECT_EQ(level->GetCurrentSong()->id, row.sold ? next.id : level->listSong.at(0).id)
            << "only a sold song is played next";
    }
}

TEST_F(GameResultSceneTest, TheHeadlineTheResultLinesAndTheCoinsNeverMeetInAnyLanguage) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::FreePlay;
    level->currentSongId = 0;
    // Names as long as a catalogue carries them.
    level->listSong.at(0).singer = "The Extraordinarily Long-Named Travelling Midnight Choir";
    level->listSong.at(0).songName = "A Lantern Walk Through The Longest Night Of The Winter Festival";
    auto* hand = game::DataTransaction::Instance();
    // A bonus above zero brings up the coin display, which is one of the three areas compared.
    hand->coinBonus = 30;
    const auto rect = [](const Ref<ui::Text>& text) {
        return ui::RectTransform::Ensure(text->gameObject())->GetScreenRect();
    };
    // Two rects meet only if they overlap in both directions. The comparisons are strict, so
    // touching edges do not count: one ending at x 10 and another starting at x 10 are apart.
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (int language = 0; language < static_cast<int>(game::GameConfig::LANGUAGE_CODES.size()); ++language)
        for (bool won : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << game::GameConfig::LANGUAGE_CODES[static_cast<std::size_t>(language)]
                         << (won ? " won" : " lost"));
            // Set before the scene is loaded, so the panel is built and laid out in this language.
            game::SettingController::CurrentLanguage(language);
            hand->gameResult = won ? game::GameResultType::WIN : game::GameResultType::LOSE;
            SceneManager::LoadScene("Home");
            Frames(1);
            Open();
            Frames(60 * 6);
            game::QivGameResult* panel = Panel();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(panel->isResultShown);
            // The judgement line is there, in the language's words (its misses keep their colour).
            ASSERT_NE(panel->txtResult->text().find("<color=#FF5F5F>"), std::string::npos);
            const Rect headline = rect(panel->gameResultText), lines = rect(panel->txtResult);
            EXPECT_FALSE(meet(headline, lines));
            // A text can run out of its own rect, so separate rects alone prove nothing. The
            // height of the laid-out text must fit as well, with half a unit allowed for rounding.
            EXPECT_LE(panel->gameResultText->layout().height, headline.height + 0.5f);
            EXPECT_LE(panel->txtResult->layout().height, lines.height + 0.5f)
                << "the lines stay in their band";
            const Rect coins =
                ui::RectTransform::Ensure(panel->coinRewardInfo->gameObject())->GetScreenRect();
            // A hidden coin display would make the next check meaningless.
            ASSERT_TRUE(panel->coinRewardInfo->gameObject()->activeInHierarchy());
            EXPECT_FALSE(meet(lines, coins));
        }
    // The language is a shared setting, so the loop's last one must not stay on for later tests.
    game::SettingController::CurrentLanguage(1);
}

// A song played without its unlock (from the command line) must never be offered for "x0" ads.
TEST_F(GameResultSceneTest, NoUnlockOfferReadsXZeroAds) {
    using game::SongUnlockType;
    // Each row pairs the unlock settings with the buttons they should lead to. The prefix ad marks
    // the button that asks for ads first.
    struct Row {
        int adsToUnlock;        // NATUSONG
        SongUnlockType current; // the song just played, locked
        bool nextOnlineFree;    // the next song: online, asks for no ads, not unlocked
        bool replay, adReplay, next, adNext;
        const char* adText;
    };
    // With 0 ads needed, the locked coin song gets the plain Replay and no ad offer. With 2 ads,
    // the locked ad song gets the ad Replay reading "x2". In the last row the next song is online,
    // costs 0 ads and is not unlocked, yet it gets the plain Next instead of an offer for nothing.
    const Row rows[] = {
        {0, SongUnlockType::BY_COIN, false, true, false, true, false, ""},
        {2, SongUnlockType::BY_ADS, false, false, true, true, false, "x2"},
        {1, SongUnlockType::BY_ADS, true, false, true, true, false, "x1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "ads " << row.adsToUnlock << " current " << static_cast<int>(row.current));
        game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = row.adsToUnlock;
        game::LevelController* level = game::EnsureRunServices();
        level->gameMode = game::GameMode::FreePlay;
        level->currentSongId = 0;
        game::Song& current = level->listSong.at(0);
        current.unlockType = row.current;
        // The flag, the online mark and the stored unlock are all cleared, so none of them can
        // make the song count as open.
        current.unlock = false;
        current.IsOnline = false;
        game::PlayerDataStore::SetSongUnlockedInMode(level->gameMode, current.id, 0);
        game::Song& next = level->listSong.at(1);
        next.week = level->listSong.at(0).week;
        next.unlockType = SongUnlockType::BY_ADS;
        next.IsOnline = row.nextOnlineFree;
        next.costAds = 0;
        // For the first two rows the next song is unlocked in the store, which explains their
        // plain Next. The online row is left without this, so its Next has to come from the zero
        // cost.
        if (!row.nextOnlineFree) game::PlayerDataStore::SetSongUnlockedInMode(level->gameMode, next.id, 1);
        game::DataTransaction::Instance()->gameResult = game::GameResultType::WIN;
        SceneManager::LoadScene("Home");
        Frames(1);
        Open();
        Frames(1);
        game::QivGameResult* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->btnReplay->activeSelf(), row.replay);
        EXPECT_EQ(panel->btnUnlockAndReplay->activeSelf(), row.adReplay);
        EXPECT_EQ(panel->btnNext->activeSelf(), row.next);
        EXPECT_EQ(panel->btnUnlockAndNext->activeSelf(), row.adNext);
        // The text is only meaningful while its button is shown, so the first row's empty text is
        // never compared.
        if (row.adReplay) {
            EXPECT_EQ(panel->txtNumAdsRemainCurrentSong->text(), row.adText);
        }
        // Locks the next song again, otherwise the unlock from one row would decide the Next
        // button of the following one.
        game::PlayerDataStore::SetSongUnlockedInMode(level->gameMode, next.id, 0);
    }
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 0;
}

TEST_F(GameResultSceneTest, TheRatingQuestionDrawsOverTheAchievementNotifications) {
    GameResultSceneController* controller = Open();
    ASSERT_NE(controller, nullptr);
    Transform* canvas = controller->transform();
    Transform* rating = canvas->Find("RateQuestion");
    Transform* notifications = canvas->Find("AchievementNotifications");
    ASSERT_NE(rating, nullptr);
    ASSERT_NE(notifications, nullptr);
    // Children of a canvas are drawn in sibling order, later ones on top, so the question needs
    // the higher index to stay readable and reachable.
    EXPECT_GT(rating->GetSiblingIndex(), notifications->GetSiblingIndex());
}

TEST_F(GameResultSceneTest, TheWeekClearContinueCreditsTheBonusOnce) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::StoryMode;
    // For a list of three songs this is index 2. No song follows it, so Next has to lead to the
    // week-clear panel.
    level->currentSongId = static_cast<int>(level->listSong.size()) - 1; // the last song of its week
    level->currentWeek = level->listSong.back().week;
    // Read before the scene opens and required to be above zero, since a bonus of 0 could not show
    // whether it was paid once or twice.
    const int bonus = level->GetCoinBonusWhenClearWeek();
    ASSERT_GT(bonus, 0);
    GameResultSceneController* screen = Open();
    Frames(2);
    Press(Panel()->btnNext);
    ASSERT_TRUE(screen->gWeekClear->activeSelf()) << "the week's last song leads to the week-clear panel";
    EXPECT_FALSE(screen->gGameResult->activeSelf());
    Frames(2);
    // The panel's own component, whose coin display must already carry the bonus rather than count
    // up to it after the reveal.
    auto* clear = screen->gWeekClear->GetComponent<game::QivWeekClear>();
    ASSERT_TRUE(clear->coinRewardInfo);
    EXPECT_TRUE(clear->coinRewardInfo->gameObject()->activeInHierarchy());
    EXPECT_EQ(clear->coinRewardInfo->coinText->text(), "+" + std::to_string(bonus))
        << "from the panel's first frames";
    // Measured around the presses: the game's achievements may credit coins of their own.
    const int coins = game::PlayerDataStore::GetPlayerCoin();
    // Two clicks in a row, as from an impatient player: the first credits the bonus and the second
    // must not add it again.
    screen->OnBtnClearWeekClick();
    screen->OnBtnClearWeekClick();
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins + bonus);
}

TEST_F(GameResultSceneTest, ReturnPressesNextThenTheWeekClearsContinueOneAtATime) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::StoryMode;
    level->currentSongId = static_cast<int>(level->listSong.size()) - 1;
    level->currentWeek = level->listSong.back().week;
    const int bonus = level->GetCoinBonusWhenClearWeek();
    GameResultSceneController* screen = Open();
    Frames(2);
    // Plays one key stroke: down in frame 1, up in frame 2, and three frames run so that both have
    // been handled when it returns. A new script per call starts counting its frames from the
    // beginning.
    auto press = [this](engine::input::KeyCode key) {
        auto keys = std::make_shared<engine::input::ScriptedInput>();
        keys->Key(engine::input::ScriptedInput::When::Frame(1), key, true);
        keys->Key(engine::input::ScriptedInput::When::Frame(2), key, false);
        keys->Play();
        Frames(3);
    };
    const int coins = game::PlayerDataStore::GetPlayerCoin();
    press(engine::input::KeyCode::Return);
    ASSERT_TRUE(screen->gWeekClear->activeSelf()) << "Return is the result's Next";
    // The week-clear panel opens while Return is still being handled. If that same stroke also
    // reached its Continue, the bonus would be paid before the player had seen the panel.
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins) << "the panel it opened is not pressed as well";
    // A separate stroke, and now the week-clear panel is the one in front, so this one does credit
    // the bonus.
    press(engine::input::KeyCode::Space);
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins + bonus) << "Space is the panel's Continue";
}

TEST_F(GameResultSceneTest, AFreePlayResultListsRecommendedSongsWhoseCardStartsTheSong) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::FreePlay;
    level->currentSongId = 1;
    // A copy, because pressing the card at the end changes the level's current song.
    const game::Song current = level->listSong.at(1);
    // An empty game scene lets the card start its song without a real game being built.
    SceneManager::Register(game::SceneNames::SCENE_GAME, [](Scene&) {});
    Open();
    Frames(60 * 6);
    game::QivGameResult* panel = Panel();
    ASSERT_TRUE(panel->isResultShown);
    // The banner is named after the singer of the first song of the week, not the singer of the
    // song just played.
    EXPECT_EQ(panel->banner->id, "result-" + level->GetWeekSong(current.week).front().singer);
    const auto expected = level->GetListSongRecommend(current);
    ASSERT_FALSE(expected.empty());
    std::vector<game::SongUI*> cards;
    // Goes through the container's direct children, so anything in there besides the cards would
    // show up in the count compared below.
    for (engine::Transform* child : panel->container->transform()->children())
        cards.push_back(child->gameObject()->GetComponent<game::SongUI>());
    ASSERT_EQ(cards.size(), expected.size());
    EXPECT_EQ(cards.front()->songID, expected.front().id);

    // The reveal has already filled the container, so a second call must add no cards.
    panel->ShowRecommendedSongs();
    EXPECT_EQ(panel->container->transform()->children().size(), expected.size()) << "listed once per panel";

    // A locked song would not start from its card. The card was filled in before this unlock, so
    // its info is set again before the press.
    game::PlayerDataStore::SetSongUnlockedInMode(game::GameMode::FreePlay, cards.front()->songID, 1);
    cards.front()->SetInfo("", expected.front(), 0, 0, false, true, 0, nullptr);
    cards.front()->gameObject()->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(level->GetCurrentSong()->id, expected.front().id) << "the card's song is the one played";
}

TEST_F(GameResultSceneTest, ReplayAsksFirstWhenTheSongsWeekHasANewVersion) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::FreePlay;
    level->currentSongId = 0;
    game::PlayerDataStore::SetSongUnlockedInMode(game::GameMode::FreePlay, level->listSong.at(0).id, 1);
    // The setting is a comma-separated list of week ids. The song's week is put second, so the
    // test also needs the search to get past the first entry.
    game::GameConfig::WEEK_IDS_HAVE_NEW_VERSION = "other," + level->listSong.at(0).weekId;
    GameResultSceneController* screen = Open();
    Frames(2);
    Press(Panel()->btnReplay);
    game::CommonPopup* popup = game::CommonPopup::ins.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->container->activeInHierarchy()) << "the offer comes before the replay";
    // Replay has not been accepted while the question is open; the flag turns true only after the
    // answer.
    EXPECT_FALSE(screen->isReplayPress);
    popup->button2->Press(); // No: the replay goes on
    EXPECT_TRUE(screen->isReplayPress);
    // Static as well, so it is emptied to keep the question out of other tests.
    game::GameConfig::WEEK_IDS_HAVE_NEW_VERSION = "";
}

TEST_F(GameResultSceneTest, TheWeekClearRevealShowsTheStoryMapAtTheClearedWeek) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::StoryMode;
    level->currentSongId = static_cast<int>(level->listSong.size()) - 1;
    level->currentWeek = level->listSong.back().week;
    GameResultSceneController* screen = Open();
    Frames(2);
    Press(Panel()->btnNext);
    auto* clear = screen->gWeekClear->GetComponent<game::QivWeekClear>();
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(clear->weekProgressionUI);
    // Checked right after the press, before the reveal has had frames to run.
    EXPECT_FALSE(clear->weekProgressionUI->gameObject()->activeSelf()) << "the map waits for the reveal";
    // 480 frames, eight seconds at 60 a second, to let the week-clear reveal finish.
    Frames(60 * 8);
    EXPECT_TRUE(clear->isResultShown);
    EXPECT_TRUE(clear->weekProgressionUI->gameObject()->activeSelf());
    EXPECT_EQ(clear->weekProgressionUI->weekItems.size(), level->weeksInfo.size()) << "one node per week";
}

TEST_F(GameResultSceneTest, AReplayOffersEachBoostTheLevelHasAndIsNotActiveInOrder) {
    using game::BoostType;
    using game::ScoreMultiplierState;
    // The three flags say which boosts are already active; offers lists what a replay should then
    // propose, in that order.
    struct Case {
        bool health, ghost, lucky;
        game::GameMode mode;
        std::vector<BoostType> offers;
    };
    // Free play proposes whatever is not active, in the order health, ghost tap, lucky star: with
    // health and lucky star on, only ghost tap is left. In TilesHopFreePlay only health is
    // proposed although none of the three is active, because the mode has its say too.
    const Case cases[] = {
        {false,
         false,
         false,
         game::GameMode::FreePlay,
         {BoostType::Health, BoostType::GhostTap, BoostType::LuckyStar}},
        {true, false, true, game::GameMode::FreePlay, {BoostType::GhostTap}},
        {true, true, false, game::GameMode::FreePlay, {BoostType::LuckyStar}},
        {true, true, true, game::GameMode::FreePlay, {}},
        {false, false, false, game::GameMode::TilesHopFreePlay, {BoostType::Health}},
    };
    // The offers come from a static function given the level, so no result scene is opened here.
    game::LevelController& level = *game::EnsureRunServices();
    for (const Case& c : cases) {
        ScoreMultiplierState::isHealthBoost = c.health;
        ScoreMultiplierState::isGhostTapBoost = c.ghost;
        ScoreMultiplierState::isLuckyStarBoost = c.lucky;
        level.gameMode = c.mode;
        EXPECT_EQ(GameResultSceneController::ReplayBoostOffers(&level), c.offers) << static_cast<int>(c.mode);
    }
    // A null level is a valid argument and must not crash.
    EXPECT_EQ(GameResultSceneController::ReplayBoostOffers(nullptr),
              std::vector<BoostType>{BoostType::Health})
        << "without a level only the health boost";
    // These flags are static and would otherwise change the offers in later tests, and the mode is
    // put back for the same reason.
    ScoreMultiplierState::isHealthBoost = ScoreMultiplierState::isGhostTapBoost =
        ScoreMultiplierState::isLuckyStarBoost = false;
    level.gameMode = game::GameMode::FreePlay;
}

// A story game posts only through the story rule: a song of week 0 posts nothing, while a free-play
// game's score still reaches its board.
TEST_F(GameResultSceneTest, AStoryResultPostsOnlyThroughTheStoryRule) {
    // Posting is switched on only for this test and off again right after the two games.
    game::GameConfig::IS_CALL_API_REQUEST = 1;
    auto& prefs = engine::store::PreferenceStore::Default();
    // Scores left by earlier games would be mistaken for this test's posts, so both boards start
    // empty.
    prefs.DeleteKey("LeaderboardStoryMode");
    prefs.DeleteKey("LeaderboardFreePlay");
    game::LevelController* level = game::EnsureRunServices();
    level->currentSongId = 0;
    // Both games use this song of week 0, so only the mode differs between the one that posts and
    // the one that does not.
    level->listSong.at(0).week = 0;
    for (game::GameMode mode : {game::GameMode::StoryMode, game::GameMode::FreePlay}) {
        level->gameMode = mode;
        SceneManager::LoadScene("Home");
        Frames(1);
        Open();
        Frames(60 * 6);
    }
    game::GameConfig::IS_CALL_API_REQUEST = 0;
    // 0 is the default returned for a key that was never written, so the story game left nothing
    // behind.
    EXPECT_EQ(prefs.GetInt("LeaderboardStoryMode", 0), 0) << "week 0 never posts";
    // The score from the fixture's record, which shows that the week 0 rule does not hold back
    // free play.
    EXPECT_EQ(prefs.GetInt("LeaderboardFreePlay", 0), 12345);
}

// With the banner up after the ad, the result's buttons and its recommended songs stand above it,
// and so does the week-clear panel's Continue.
TEST_F(GameResultSceneTest, TheResultAndTheWeekClearEndAboveTheBanner) {
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::FreePlay;
    level->currentSongId = 1;
    Open();
    Frames(60 * 6);
    ASSERT_TRUE(Panel()->isResultShown);
    ASSERT_TRUE(Panel()->container->activeInHierarchy());
    // An empty container could not collide with the banner, so at least one recommended song has
    // to be there for the check to mean anything.
    ASSERT_GT(Panel()->container->transform()->childCount(), 0u);
    const Rect strip = testsupport::AddBannerLikeStrip();
    // Comparing with an empty list of names, instead of checking a count, makes a failure print
    // which controls lie under the strip.
    EXPECT_EQ(testsupport::ControlsUnderStrip(strip), std::vector<std::string>{});

    level->gameMode = game::GameMode::StoryMode;
    level->currentSongId = static_cast<int>(level->listSong.size()) - 1;
    level->currentWeek = level->listSong.back().week;
    GameResultSceneController* screen = Open();
    Frames(2);
    Press(Panel()->btnNext);
    Frames(60 * 8);
    ASSERT_TRUE(screen->gWeekClear->activeInHierarchy());
    // The scene was opened a second time, so the strip is added again for the week-clear panel.
    const Rect again = testsupport::AddBannerLikeStrip();
    EXPECT_EQ(testsupport::ControlsUnderStrip(again), std::vector<std::string>{});
}

// The coins of a watched boost count up on the result panel to the boosted amount.
TEST_F(GameResultSceneTest, TheBoostedCoinsCountUpToTheirAmount) {
    // The boost is paid only for an ad that was watched to its reward, so the outcome must be
    // REWARDED rather than SHOWN.
    engine::services::PlaceholderAdsSdk::Instance().outcome = engine::services::AdOutcome::REWARDED;
    game::AdsManager::Instance().Init(true);
    auto* hand = game::DataTransaction::Instance();
    // 40 is the amount on display before the boost and the value the count starts from.
    hand->coinBonus = 40;
    hand->xCoinTimes = 1;
    Open();
    Frames(3);
    game::QivGameResult* panel = Panel();
    ASSERT_NE(panel, nullptr);
    game::CoinRewardInfo* coins = panel->coinRewardInfo.Get();
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->boostCoinButton && coins->boostCoinButton->activeInHierarchy());
    coins->boostCoinButton->GetComponent<engine::ui::Button>()->Press();
    game::CommonPopup* popup = game::CommonPopup::ins.Get();
    ASSERT_TRUE(popup && popup->IsShown());
    // The boost button only opens a question; its first button is the one that goes on to the ad.
    popup->OnClickButton1();
    // The ad takes a number of frames, so this waits for the boost itself and gives up after 600.
    for (int i = 0; i < 600 && !coins->isBoosted; ++i) Frames(1);
    ASSERT_TRUE(coins->isBoosted);
    const std::string boosted = "+" + std::to_string(game::CoinRewardInfo::BoostedCoins(40));
    Frames(6);
    // Six frames into the count the text must be neither the old "+40" nor the final amount, which
    // proves that it moves through values in between.
    const std::string midway = coins->coinText->text();
    EXPECT_NE(midway, boosted) << "counting, not there at once";
    EXPECT_NE(midway, "+40");
    Frames(40);
    EXPECT_EQ(coins->coinText->text(), boosted);
}
