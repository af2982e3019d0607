/*
 * Checks when a score is sent to a leaderboard, how answers are parsed, what the requests carry
 * and how a row is coloured. ScriptedBackend replies inside the call, so a load or post has
 * finished when it returns and its effects can be checked at once. A GameModeLeaderboard weighs a
 * new score against the list it fetched and against the stored best for its mode, so a test must
 * script the answer before it loads or posts.
 */
#include "ProgressionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/progression/leaderboards/GameModeLeaderboard.h"
#include "game/progression/leaderboards/LeaderboardController.h"
#include "game/progression/leaderboards/LocalLeaderboardBackend.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace game::leaderboards;

namespace {
// A backend that records what it was asked and answers what the test scripted.
class ScriptedBackend : public ILeaderboardBackend {
public:
    // Given to gets and posts alike; nullopt plays a failed request.
    std::optional<std::vector<LeaderboardPlayer>> answer;
    // One JSON body per post, so the size tells how many scores really left the board.
    std::vector<std::string> posts;
    int gets = 0;
    void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest&, LeaderboardAnswer reply) override {
        ++gets;
        reply(answer);
    }
    void PostGameModeScore(const PostGameModeScoreRequest& request, LeaderboardAnswer reply) override {
        posts.push_back(request.ToJsonBody());
        reply(answer);
    }
};

// Scores fall by 10 per row down to the lowest: Players(100, 5000) runs from 5990 at p0 to 5000 at
// p99.
std::vector<LeaderboardPlayer> Players(int n, int lowest) {
    std::vector<LeaderboardPlayer> list(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        list[static_cast<std::size_t>(i)].playerId = "p" + std::to_string(i);
        list[static_cast<std::size_t>(i)].score = lowest + (n - 1 - i) * 10;
    }
    return list;
}

class LeaderboardsTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the new GamePlayer has to be made over this test's
        // own data folder.
        ProgressionTest::SetUp();
        // The identity is made once per run; each test has a data folder (and device id) of its own.
        GamePlayer::SetCurrentPlayer(GamePlayer());
    }
    // Must stay declared before board: members are initialised in declaration order, and board
    // takes this pointer in its initialiser.
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
    GameModeLeaderboard board{GameMode::FreePlay, backend};

    // Loads the list into the board through the backend and forgets earlier posts, so later counts
    // start at 0. The answer stays scripted, so posts that follow are answered with the same list.
    void Cache(std::vector<LeaderboardPlayer> players) {
        backend->answer = std::move(players);
        board.LoadLeaderboard({}, {});
        backend->posts.clear();
    }
};
} // namespace

TEST_F(LeaderboardsTest, APostMustBeatTheStoredBestAndEnterTheList) {
    board.PostScore(0, {}, {});
    EXPECT_TRUE(backend->posts.empty()) << "0 over nothing stored is not sent";

    Cache(Players(100, 5000));
    // 5000 only ties with the lowest row of the full list and is held back; 5001 beats it by one
    // and goes out.
    board.PostScore(5000, {}, {});
    EXPECT_TRUE(backend->posts.empty()) << "a full list needs more than its lowest score";
    board.PostScore(5001, {}, {});
    EXPECT_EQ(backend->posts.size(), 1u);
    EXPECT_EQ(board.StoredBest(), 5001);
    board.PostScore(5001, {}, {});
    EXPECT_EQ(backend->posts.size(), 1u) << "not above the stored best";

    // The best is kept per mode: 10 is far below the 5001 just stored for FreePlay. It is also
    // below the lowest row here, 9000, yet it is sent because 42 rows leave room in the list.
    GameModeLeaderboard shortList{GameMode::TilesHopFreePlay, backend};
    backend->answer = Players(42, 9000);
    shortList.LoadLeaderboard({}, {});
    shortList.PostScore(10, {}, {});
    EXPECT_EQ(backend->posts.size(), 2u) << "a short list takes any score above the best";
    EXPECT_EQ(backend->gets, 2) << "each board fetched its list once";
}

TEST_F(LeaderboardsTest, FailedAnswersNeverStoreTheBest) {
    // Each pair fails for a single reason: a status of 500 or 302 with a good body, a body that is
    // no JSON, topPlayers missing, or topPlayers not being a list.
    for (auto [status, body] :
         std::initializer_list<std::pair<int, const char*>>{{500, R"({"topPlayers": []})"},
                                                            {200, "not json"},
                                                            {200, R"({"gameMode": 0})"},
                                                            {200, R"({"topPlayers": 3})"},
                                                            {302, R"({"topPlayers": []})"}}) {
        EXPECT_FALSE(ParseLeaderboardAnswer(status, body)) << status << " " << body;
    }
    // 201 counts as success like 200. The entry 3 is no player object and is dropped, while the
    // rest of the list is kept.
    auto ok = ParseLeaderboardAnswer(201, R"({"topPlayers": [{"name": "a", "score": 7}, 3]})");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 1u);
    EXPECT_EQ(ok->front().score, 7);

    backend->answer = std::nullopt;
    bool failed = false;
    // The best may be stored only after a successful answer. If 100 were kept after this failure,
    // a retry with the same score would not beat it and would never be sent.
    board.PostScore(
        100, [](const auto&) { FAIL() << "no success on a failure"; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(board.StoredBest(), 0);
}

TEST_F(LeaderboardsTest, RequestsCarryTheirFieldsInOrderAndTheNameOfNow) {
    GetGameModeLeaderboardRequest get;
    get.SetGameMode(GameMode::TilesHopFreePlay);
    std::vector<std::string> keys;
    for (const auto& [key, value] : get.GetQueryParameters()) keys.push_back(key);
    // Comparing whole vectors fixes the order as well as the names; the next check relies on
    // gameModeName being last.
    EXPECT_EQ(keys, (std::vector<std::string>{"os", "deviceId", "gamePackageId", "gameModeName"}));
    EXPECT_EQ(get.GetQueryParameters().back().second, "TilesHopFreePlay");

    PlayerDataSections::Instance().GetProfileData().SetPlayerName("First");
    // Built between the two names: if the first request cached the player name, the later one
    // would still carry "First".
    PostGameModeScoreRequest before;
    PlayerDataSections::Instance().GetProfileData().SetPlayerName("Renamed");
    PostGameModeScoreRequest after;
    after.SetGameMode(GameMode::StoryMode);
    after.score = 12;
    const auto body = nlohmann::json::parse(after.ToJsonBody());
    EXPECT_EQ(body["player"]["name"], "Renamed") << "read per request";
    EXPECT_EQ(body["gameModeName"], "StoryMode");
    EXPECT_EQ(body["score"], 12);
    EXPECT_EQ(body["player"]["playerId"], GamePlayer::DeviceUniqueIdentifier());
}

TEST_F(LeaderboardsTest, TheLocalBackendKeepsThePostedScoreAndOnlyFourModesHaveBoards) {
    auto local = std::make_shared<LocalLeaderboardBackend>();
    GameModeLeaderboard story(GameMode::StoryMode, local);
    std::vector<LeaderboardPlayer> shown;
    // The local board starts empty and its reply already contains the posted score, so a single
    // row comes back.
    story.PostScore(321, [&](const auto& players) { shown = players; }, {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().score, 321);
    EXPECT_EQ(shown.front().playerId, GamePlayer::DeviceUniqueIdentifier());
    EXPECT_EQ(story.StoredBest(), 321);

    auto& registry = GameModeLeaderboardRegistry::Instance();
    EXPECT_NE(
        dynamic_cast<GameModeLeaderboard*>(registry.GetLeaderboardForMode(GameMode::FreePlayNoteUp).get()),
        nullptr);
    // For a mode without a board the registry still returns an object. Its load succeeds with an
    // empty list, so the caller can use it without a null check.
    auto none = registry.GetLeaderboardForMode(GameMode::Food);
    EXPECT_EQ(dynamic_cast<GameModeLeaderboard*>(none.get()), nullptr);
    bool loaded = false;
    none->LoadLeaderboard([&](const auto& players) { loaded = players.empty(); }, {});
    EXPECT_TRUE(loaded);
}

TEST_F(LeaderboardsTest, OnlyThisDevicesRowIsGreen) {
    auto* go = engine::GameObject::Create("Row");
    auto* row = go->AddComponent<LeaderboardItemController>();
    row->background = go->AddComponent<engine::ui::Image>();
    row->txtPlayerName =
        engine::GameObject::Create("Name", go->transform())->AddComponent<engine::ui::Text>();
    row->textPlayerScore =
        engine::GameObject::Create("Score", go->transform())->AddComponent<engine::ui::Text>();
    PlayerDataSections::Instance().GetProfileData().SetPlayerName("Me");
    // Same name as the profile but another playerId: matching rows by name would wrongly turn this
    // one green.
    LeaderboardPlayer other;
    other.name = "Me";
    other.playerId = "someone-else";
    other.score = 1234567;
    row->Show(other, 2);
    EXPECT_EQ(row->background->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(row->textPlayerScore->text(), "1,234,567");
    LeaderboardPlayer me = other;
    // The reverse case: the name is out of date but the id is this device's, so the row turns
    // green and the profile's name replaces the one in the list.
    me.name = "old name";
    me.playerId = GamePlayer::DeviceUniqueIdentifier();
    row->Show(me, 1);
    EXPECT_EQ(row->background->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(row->txtPlayerName->text(), "Me") << "this device's row shows the profile's name";
}
