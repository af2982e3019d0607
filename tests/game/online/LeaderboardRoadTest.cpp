// The leaderboard screen as a player opens it from a result screen's button, over the network
// backend against a loopback server: the name asked first, the held load behind the loading
// screen, and answers without a list that must store nothing.
#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/online/backend/BackendSettings.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/progression/leaderboards/GameModeLeaderboard.h"
#include "game/progression/leaderboards/LeaderboardController.h"
#include "game/progression/leaderboards/NetworkLeaderboardBackend.h"
#include "game/scenes/LeaderboardScene.h"
#include "game/selection/pickers/PlayerName.h"
#include "game/songs/LevelController.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {
using namespace game;

class LeaderboardRoadTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GameConfig::IS_CALL_API_REQUEST = 1;
        BackendSettings::Set({server.BaseUrl(), "shared-token-1", "supporter-token-2"});
        leaderboards::GameModeLeaderboardRegistry::Instance().SetBackend(
            std::make_shared<leaderboards::NetworkLeaderboardBackend>());
        PlayerDataStore::SetPlayGameCount(0);
        RegisterLeaderboardScene();
        server.Route("/leaderboard/", [this](const test::ReceivedRequest&) {
            return test::Response::Json(listAnswers
                                            ? R"({"gameMode":1,"topPlayers":[{"name":"A","score":900}]})"
                                            : R"({"gameMode":1})");
        });
        server.Route("/leaderboard/player",
                     [](const test::ReceivedRequest&) { return test::Response::Json(R"({"gameMode":1})"); });
    }
    void TearDown() override {
        leaderboards::GameModeLeaderboardRegistry::Instance().SetBackend(nullptr);
        GameConfig::IS_CALL_API_REQUEST = 0;
        BackendSettings::Set({});
        OnlineTest::TearDown();
    }
    // The result screen's leaderboard button on a canvas of the current scene, pressed.
    void PressLeaderboardButton() {
        auto* canvas = engine::GameObject::Create("ResultCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        AddResultLeaderboard(canvas->transform());
        Frames(1);
        engine::GameObject* button = engine::GameObject::Find("Leaderboard");
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::ui::Button>()->Press();
    }
    int Sent(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }
    test::HttpTestServer server;
    std::atomic<bool> listAnswers{false};
};

TEST_F(LeaderboardRoadTest, TheNameComesFirstAndAnswersWithoutAListStoreNothing) {
    LevelController::Instance()->gameMode = GameMode::StoryMode;
    PlayerDataStore::TrySetHighScore(GameMode::StoryMode, "mode-story", 700);
    auto screen = [] { return engine::FindObjectOfType<LeaderboardController>(); };
    auto popup = [] { return engine::FindObjectOfType<PlayerNamePopup>(); };

    PressLeaderboardButton();
    Frames(1);
    EXPECT_TRUE(SceneLoading::Instance()->IsShown()) << "the loading screen covers the held load";
    ASSERT_TRUE(FramesUntil([&] { return screen() != nullptr; }));
    Frames(2);
    // No name yet: the popup first, and nothing asked of the backend until it is saved.
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(FramesUntil([] { return !SceneLoading::Instance()->IsShown(); }, std::chrono::seconds(3)))
        << "the loading screen ends for the popup";
    EXPECT_EQ(Sent("/leaderboard/"), 0);
    popup()->nameField->SetTextWithoutNotify("Tester");
    popup()->SaveName();

    // A 2xx answer without "topPlayers" is a failure: the warning, an empty list, nothing stored.
    ASSERT_TRUE(FramesUntil([&] { return screen()->somethingWentWrong->activeSelf(); }));
    EXPECT_EQ(Sent("/leaderboard/"), 1);
    EXPECT_EQ(Sent("/leaderboard/player"), 0);

    // Opened again with a list: the stored story total is posted, but the post's answer has no
    // list, so the best stays unstored and the shown list stays.
    listAnswers = true;
    PressLeaderboardButton();
    ASSERT_TRUE(FramesUntil([&] { return Sent("/leaderboard/player") == 1; }));
    Frames(30);
    EXPECT_EQ(engine::store::PreferenceStore::Default().GetInt("LeaderboardStoryMode", 0), 0);
    EXPECT_EQ(leaderboards::GameModeLeaderboardRegistry::Instance()
                  .GetLeaderboardForMode(GameMode::StoryMode)
                  ->TopPlayers()
                  .size(),
              1u);
    EXPECT_FALSE(screen()->somethingWentWrong->activeSelf());
}
} // namespace
