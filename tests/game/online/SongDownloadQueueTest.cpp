// A song card's download button over the download queue and the map delivery, against a loopback
// server: the queue downloads the song the card showed when pressed, whatever the card shows
// later, and only a bundle holding the song's map counts as downloaded.
#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/online/delivery/AssetPackService.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

// Sets up a song card, the download queue and a level controller, with a local server holding the
// bundles. The bundles cloud-a and cloud-b each hold a map named after their song, while
// cloud-page answers with status 200 and a web page.
class SongDownloadQueueTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The pack service is one shared instance that outlives a test, so it is reset before and
        // after each one.
        AssetPackService::Instance().Reset();
        engine::GameObject* go = engine::GameObject::Create("LevelController");
        // The object stays inactive until songData is set, so the controller is not active without
        // its song list.
        go->SetActive(false);
        level = go->AddComponent<LevelController>();
        level->songData = std::make_shared<SongData>();
        go->SetActive(true);
        engine::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
        card = engine::GameObject::Create("SongCard")->AddComponent<SongUI>();
        for (const char* id : {"cloud-a", "cloud-b"})
            server.Route(
                std::string("/") + id + ".zip",
                onlinetest::Page(200,
                                 BundleBytes({{std::string("maps/") + id + ".json",
                                               R"({"name":"stage","components":[{"type":"MapData"}]})"}}),
                                 "application/zip"));
        server.Route("/cloud-page.zip",
                     onlinetest::Page(200, "<html><body>Moved</body></html>", "text/html"));
    }
    void TearDown() override {
        // The button switch is a global setting that one of the tests turns on; without this it
        // would stay on for the tests that follow.
        GameConfig::ResetToDefaults();
        AssetPackService::Instance().Reset();
        OnlineTest::TearDown();
    }
    // A song that is not packaged: every difficulty's bundle at the server's /<id>.zip.
    Song Cloud(const std::string& id) {
        std::string json = R"({"listSong": [{"id": ")" + id + R"(", "songName": ")" + id +
                           R"(", "weekId": "week-)" + id +
                           R"(", "isIncludeInBuild": false, "songUrlCollection": {"songUrls": [)";
        // Difficulties 0 to 3 share one URL, so the request path is the same whichever of them is
        // downloaded.
        for (int d = 0; d < 4; ++d)
            json += std::string(d ? "," : "") + R"({"difficultMode": )" + std::to_string(d) +
                    R"(, "assetUrl": ")" + server.Url("/" + id + ".zip") + "\"}";
        json += "]}}]}";
        auto data = SongData::FromJsonText(json);
        // ASSERT_TRUE returns without a value and cannot be used in a function that returns a
        // Song, hence EXPECT_TRUE here.
        EXPECT_TRUE(data && data->listSong.size() == 1);
        return data->listSong.at(0);
    }
    void Show(const Song& song) { card->SetInfo("1", song, 0, 0, false, true, 0, nullptr); }
    int Sent(const std::string& path) const {
        int n = 0;
        // Each comparison adds 1 for a request to exactly this path, so repeated requests show up
        // in the count.
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }
    LevelController* level = nullptr;
    SongUI* card = nullptr;
    test::HttpTestServer server;
};

TEST_F(SongDownloadQueueTest, ARecycledCardLeavesTheQueuedSongAsItWas) {
    std::vector<std::string> downloaded;
    Show(Cloud("cloud-a"));
    card->DownloadSong();
    Show(Cloud("cloud-b")); // the list scrolled: the cell shows another song before the queue runs
    // Cloud builds a new Song on each call, so the queue has to recognise a song by its contents
    // and not by the object it was given.
    EXPECT_TRUE(DownloadManager::Instance->IsDownloadingSong(Cloud("cloud-a")));
    EXPECT_FALSE(DownloadManager::Instance->IsDownloadingSong(Cloud("cloud-b")));
    // The request counts are final only once the queue has run empty.
    ASSERT_TRUE(FramesUntil([&] { return DownloadManager::Instance->QueueLength() == 0; }));
    EXPECT_EQ(Sent("/cloud-a.zip"), 1);
    EXPECT_EQ(Sent("/cloud-b.zip"), 0);
    EXPECT_TRUE(AssetDeliveryDownload::Instance()->IsDownloaded(Cloud("cloud-a")));
}

TEST_F(SongDownloadQueueTest, APageThatIsNoBundleIsNoDownload) {
    GameConfig::ENABLE_DOWNLOAD_SONG_BUTTON = 1;
    // The outcome is read from the button and the icon, so both are hooked up before the card is
    // shown.
    card->downloadButton = engine::GameObject::Create("DownloadButton", card->transform());
    card->downloadLoadingIcon = engine::GameObject::Create("Loading", card->transform());
    Song page = Cloud("cloud-page");
    Show(page);
    card->DownloadSong();
    ASSERT_TRUE(card->downloadLoadingIcon->activeSelf());
    // The wait ends on either outcome: the icon goes off, or the button goes away. A page wrongly
    // taken for a bundle then fails in the checks below and not by running out of time.
    ASSERT_TRUE(FramesUntil(
        [&] { return !card->downloadLoadingIcon->activeSelf() || !card->downloadButton->activeSelf(); }));
    // The server answered 200, so the status alone could not reject the page; its content has to.
    EXPECT_EQ(Sent("/cloud-page.zip"), 1);
    EXPECT_TRUE(card->downloadButton->activeSelf()) << "still offered: nothing was downloaded";
    EXPECT_FALSE(AssetDeliveryDownload::Instance()->IsDownloaded(page)) << "the page is not kept";
}
} // namespace
