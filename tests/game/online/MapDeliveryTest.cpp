// Song map delivery: the download road with its fallbacks, the name table per difficulty, and
// asset packs with the cellular-data prompt.
#include "OnlineTestSupport.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/online/delivery/AssetPackService.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

namespace {
using namespace game;
namespace fs = std::filesystem;

const char* STAGE = R"({"name": "stage", "components": [{"type": "MapData"}]})";

class MapDeliveryTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        AssetPackService::Instance().Reset();
        engine::GameObject* go = engine::GameObject::Create("LevelController");
        go->SetActive(false);
        level = go->AddComponent<LevelController>();
        level->songData = std::make_shared<SongData>();
        go->SetActive(true);
    }
    void TearDown() override {
        AssetPackService::Instance().Reset();
        OnlineTest::TearDown();
    }
    Song MakeSong(const std::string& id, const std::string& url, bool packaged = false) {
        std::string json = R"({"listSong": [{"id": ")" + id +
                           R"(", "songName": "Cloud Song", "weekId": "week-)" + id +
                           R"(", "isIncludeInBuild": )" + (packaged ? "true" : "false") +
                           R"(, "songUrlCollection": {"songUrls": [)";
        for (int d = 0; d < 4; ++d)
            json += std::string(d ? "," : "") + R"({"difficultMode": )" + std::to_string(d) +
                    R"(, "assetUrl": ")" + url + "\"}";
        json += "]}}]}";
        auto data = SongData::FromJsonText(json);
        EXPECT_TRUE(data && data->listSong.size() == 1);
        return data->listSong.at(0);
    }
    // Runs CheckAndDownloadMap to its end.
    bool Check(const Song& song) {
        auto* delivery = AssetDeliveryDownload::Instance();
        auto done = std::make_shared<bool>(false);
        delivery->StartCoroutine(
            [](AssetDeliveryDownload* d, Song s, std::shared_ptr<bool> flag) -> engine::Routine {
                co_await d->CheckAndDownloadMap(s, true, true);
                *flag = true;
            }(delivery, song, done));
        return FramesUntil([done] { return *done; });
    }
    LevelController* level = nullptr;
    test::HttpTestServer server;
};

TEST_F(MapDeliveryTest, ADownloadedMapIsMountedOnceAndComesFromTheCacheLater) {
    server.Route("/b/cloud.zip", test::Response::Text(BundleBytes({{"maps/cloud.json", STAGE}})));
    const Song song = MakeSong("cloud", server.Url("/b/cloud.zip"));
    auto* delivery = AssetDeliveryDownload::Instance();
    EXPECT_FALSE(delivery->IsDownloaded(song));
    ASSERT_TRUE(Check(song));
    EXPECT_TRUE(delivery->IsLoaded(song));
    EXPECT_TRUE(delivery->GetMap(song));
    EXPECT_TRUE(delivery->IsDownloaded(song));
    EXPECT_TRUE(fs::exists(dir / "bundles" / "cloud"));
    ASSERT_TRUE(Check(song));
    EXPECT_EQ(server.Requests().size(), 1u);
    // The game scene starts by unloading: the map is loaded again, from the file.
    delivery->UnloadAllCurrentAssets();
    EXPECT_FALSE(delivery->IsLoaded(song));
    ASSERT_TRUE(Check(song));
    EXPECT_TRUE(delivery->IsLoaded(song));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(MapDeliveryTest, ADownloadThatIsNotTheMapIsDroppedAndThePackTried) {
    struct Row {
        const char* name;
        test::Response answer;
    } rows[] = {
        {"another map", test::Response::Text(BundleBytes({{"maps/other.json", STAGE}}))},
        {"no zip", test::Response::Text("<html>hello</html>")},
        {"404", onlinetest::Page(404, "<html>no</html>", "text/html")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.Route("/b/x.zip", row.answer);
        const Song song = MakeSong("x", server.Url("/b/x.zip"));
        ASSERT_TRUE(Check(song));
        EXPECT_FALSE(AssetDeliveryDownload::Instance()->IsLoaded(song));
        EXPECT_FALSE(fs::exists(dir / "bundles" / "x"));
    }
}

TEST_F(MapDeliveryTest, MapNamesFollowTheDifficulty) {
    server.Route("/b/n.zip",
                 test::Response::Text(BundleBytes(
                     {{"maps/n-hard.json", R"({"name": "hard", "components": [{"type": "MapData"}]})"},
                      {"maps/n.json", R"({"name": "plain", "components": [{"type": "MapData"}]})"}})));
    const Song song = MakeSong("n", server.Url("/b/n.zip"));
    level->gameDifficultMode = GameDifficulty::hell;
    ASSERT_TRUE(Check(song));
    EXPECT_TRUE(fs::exists(dir / "bundles" / "n-hell"));
    auto* delivery = AssetDeliveryDownload::Instance();
    struct Row {
        GameDifficulty difficulty;
        const char* stage; // null: none
    } rows[] = {{GameDifficulty::hell, "hard"},
                {GameDifficulty::hard, "hard"},
                {GameDifficulty::easy, "plain"},
                {GameDifficulty::normal, "plain"}};
    for (const Row& row : rows) {
        level->gameDifficultMode = row.difficulty;
        auto map = delivery->GetMap(song);
        ASSERT_TRUE(map) << static_cast<int>(row.difficulty);
        EXPECT_EQ(map->root()->name, row.stage);
    }
}

TEST_F(MapDeliveryTest, APackLoadEndsInOneCallbackAndARefusedPromptIsAFailure) {
    const fs::path packs = dir / "packs";
    ASSERT_TRUE(engine::res::WriteContentBundle(packs / "week-p.zip", {{"maps/p.json", STAGE}}));
    auto& service = AssetPackService::Instance();
    service.SetFolder(packs.string());
    auto* delivery = AssetDeliveryDownload::Instance();
    const Song song = MakeSong("p", "");
    EXPECT_TRUE(delivery->IsDownloaded(song));

    int ok = 0, failed = 0;
    service.ScriptWifiPrompt(false);
    delivery->LoadPack(
        song, [&] { ++ok; }, [&] { ++failed; }, true, true);
    ASSERT_TRUE(FramesUntil([&] { return delivery->isDone; }));
    Frames(5);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(service.promptsShown(), 1);
    EXPECT_FALSE(delivery->IsLoaded(song));

    service.ScriptWifiPrompt(true);
    delivery->LoadPack(
        song, [&] { ++ok; }, [&] { ++failed; }, true, true);
    ASSERT_TRUE(FramesUntil([&] { return delivery->isDone; }));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(delivery->IsLoaded(song));
    EXPECT_TRUE(delivery->GetMap(song));
}

TEST_F(MapDeliveryTest, PercentagesAreWholeNumbersCutDown) {
    Song song;
    song.songName = "Cloud Song";
    EXPECT_EQ(AssetDeliveryDownload::DownloadingMapText(song, 0.5f), "Downloading map Cloud Song...50%");
    EXPECT_EQ(AssetDeliveryDownload::DownloadingDataText(0.999f), "Downloading data...99%");
    EXPECT_EQ(AssetDeliveryDownload::DownloadingDataText(0.4567f), "Downloading data...45%");
}

} // namespace
