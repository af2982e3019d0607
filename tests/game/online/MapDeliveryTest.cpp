// Song map delivery: the download road with its fallbacks, the bounds on what a downloaded bundle
// may unpack to and the copy kept across plays, the name table per difficulty, and asset packs with
// the cellular-data prompt.
#include "OnlineTestSupport.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/online/delivery/AssetPackService.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"
#include "support/HttpTestServer.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <zip.h>

namespace {
using namespace game;
namespace fs = std::filesystem;

// A minimal stage, one object with a MapData component, for the tests where the map's content
// doesn't matter beyond being loadable.
const char* STAGE = R"({"name": "stage", "components": [{"type": "MapData"}]})";

// An entry of `size` zero bytes.
struct ZeroEntry {
    std::string name;
    // At most 16 MiB, the length of the buffer that ZeroBundleBytes takes the zeros from.
    std::size_t size;
};

// The bytes of a bundle holding the stage as "maps/<id>.json" and the deflated zero entries: what
// a hostile server sends, a few KB on the wire for many MB unpacked.
std::string ZeroBundleBytes(const std::string& id, const std::vector<ZeroEntry>& entries) {
    // The entries all point at the start of this one buffer, so 257 entries of 1 MiB cost no
    // memory of their own. It has to outlive zip_close, because libzip reads source buffers only
    // when it writes the archive.
    static const std::vector<char> zeros(16u << 20);
    const fs::path file = fs::temp_directory_path() / ("zero-bundle-" + std::to_string(::getpid()) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    if (!archive) return {};
    const std::string stageName = "maps/" + id + ".json";
    // The 0 passed to zip_source_buffer keeps ownership with the caller: libzip neither copies nor
    // frees the text.
    zip_file_add(archive, stageName.c_str(), zip_source_buffer(archive, STAGE, std::strlen(STAGE), 0), 0);
    for (const ZeroEntry& entry : entries) {
        // A longer entry would make libzip read past the end of the shared buffer.
        EXPECT_LE(entry.size, zeros.size());
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(),
                                               zip_source_buffer(archive, zeros.data(), entry.size, 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    // The archive is written to disk here, so the file can't be read back any earlier.
    EXPECT_EQ(zip_close(archive), 0);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    return bytes;
}

// Regular files under the folder (none when it is missing).
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms don't throw. For a missing folder the constructor sets ec and gives the
    // end iterator, so the loop is skipped and the list stays empty.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    return files;
}

class MapDeliveryTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The service is one instance for the whole process, and a test may give it a folder and a
        // scripted prompt answer, so it is reset both before and after a test.
        AssetPackService::Instance().Reset();
        engine::GameObject* go = engine::GameObject::Create("LevelController");
        // The object stays inactive until songData is set, so the controller already holds its
        // song data when it becomes active.
        go->SetActive(false);
        level = go->AddComponent<LevelController>();
        level->songData = std::make_shared<SongData>();
        go->SetActive(true);
    }
    void TearDown() override {
        AssetPackService::Instance().Reset();
        OnlineTest::TearDown();
    }
    // Builds the song through the JSON reader instead of filling the fields by hand. Difficulties
    // 0 to 3 share one url, so a test can change the difficulty without changing where the bundle
    // comes from. An empty url leaves nothing to download.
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
        // Shared with the routine, because FramesUntil may give up at its cap and return while the
        // routine is still alive and yet to write the flag.
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes all it needs as parameters. Parameters are copied
        // into the coroutine's frame, whereas captures would live in the temporary lambda, which
        // is gone once this statement ends.
        delivery->StartCoroutine(
            [](AssetDeliveryDownload* d, Song s, std::shared_ptr<bool> flag) -> engine::Routine {
                co_await d->CheckAndDownloadMap(s, true, true);
                *flag = true;
            }(delivery, song, done));
        // True means that the routine ended, not that a map was loaded; callers check IsLoaded for
        // that.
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
    // The map is still mounted here, so this second check has to end without a request; the count
    // below stays at 1.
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
        // The rows reuse one route and one song id. That works because a refused download leaves
        // no file under bundles/x, which a later row could take for a finished download.
        server.Route("/b/x.zip", row.answer);
        const Song song = MakeSong("x", server.Url("/b/x.zip"));
        // The check still runs to its end when neither road delivers: no pack folder is set in
        // this test, so the pack fails as well.
        ASSERT_TRUE(Check(song));
        EXPECT_FALSE(AssetDeliveryDownload::Instance()->IsLoaded(song));
        EXPECT_FALSE(fs::exists(dir / "bundles" / "x"));
    }
}

TEST_F(MapDeliveryTest, ABundleOverItsBoundsIsRefusedBeforeAnythingIsWritten) {
    std::vector<ZeroEntry> manyEmpty, manyMegabytes;
    // With the stage the archive holds 4097 entries. These are empty, so neither their size nor
    // their total can be the reason for the refusal.
    for (int i = 0; i < 4096; ++i) manyEmpty.push_back({"Level/e" + std::to_string(i), 0});
    // 257 entries of 1 MiB unpack to 257 MiB. One such entry is accepted in the first row and the
    // count is far below 4096, which leaves the total as the reason.
    for (int i = 0; i < 257; ++i)
        manyMegabytes.push_back({"MusicData/m" + std::to_string(i) + ".ogg", 1u << 20});
    // Zeros shrink at about the same rate in the first two rows, yet 1 MiB is accepted and 12 MiB
    // in one entry is not, so the rate alone doesn't decide.
    struct Row {
        const char* name;
        std::vector<ZeroEntry> entries;
        bool accepted;
    } rows[] = {
        {"a small entry of zeros is no bomb", {{"Level/small.json", 1u << 20}}, true},
        {"one entry expanding a thousand times", {{"MusicData/bomb_Inst.ogg", 12u << 20}}, false},
        {"more entries than a bundle may hold", manyEmpty, false},
        {"more unpacked bytes in all than a bundle may hold", manyMegabytes, false},
    };
    auto* delivery = AssetDeliveryDownload::Instance();
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh id per row (bomb0, bomb1 and so on) keeps a row from finding the file or the
        // mounted bundle of the one before.
        const std::string id = "bomb" + std::to_string(n++);
        const std::string route = "/b/" + id + ".zip";
        server.Route(route, test::Response::Text(ZeroBundleBytes(id, row.entries)));
        const Song song = MakeSong(id, server.Url(route));
        ASSERT_TRUE(Check(song));
        EXPECT_EQ(delivery->IsLoaded(song), row.accepted);
        EXPECT_EQ(fs::exists(dir / "bundles" / id), row.accepted);
        delivery->UnloadAllCurrentAssets();
    }
    // Nothing but the accepted bundle's copy was ever written.
    std::size_t unpacked = 0;
    // The accepted bundle unpacks to 1,048,576 zero bytes plus the short stage text. The 4096
    // bytes of slack leave room for the stage but not for another megabyte entry.
    for (const fs::path& file : FilesUnder(dir / ".mounted")) unpacked += fs::file_size(file);
    EXPECT_LT(unpacked, (1u << 20) + 4096);
}

TEST_F(MapDeliveryTest, APlayedMapIsUnpackedOnceAndAgainOnlyWhenItsFileChanges) {
    server.Route("/b/again.zip", test::Response::Text(BundleBytes({{"maps/again.json", STAGE}})));
    const Song song = MakeSong("again", server.Url("/b/again.zip"));
    auto* delivery = AssetDeliveryDownload::Instance();
    // A play: the song screen loads the map, the game scene unloads everything and loads it again.
    auto play = [&] {
        EXPECT_TRUE(Check(song));
        delivery->UnloadAllCurrentAssets();
        EXPECT_TRUE(Check(song));
        EXPECT_TRUE(delivery->IsLoaded(song));
    };
    play();
    fs::path unpackedMap;
    // Searched by file name, so the test doesn't depend on how the folders under .mounted are laid
    // out.
    for (const fs::path& file : FilesUnder(dir / ".mounted"))
        if (file.filename() == "again.json") unpackedMap = file;
    ASSERT_FALSE(unpackedMap.empty());
    // Marked as written long ago: a second unpacking would write it anew.
    const auto longAgo = fs::last_write_time(unpackedMap) - std::chrono::hours(24 * 365);
    fs::last_write_time(unpackedMap, longAgo);
    // The first play leaves the map mounted. Without this unload the next check could succeed
    // without going near the unpacked copy.
    delivery->UnloadAllCurrentAssets();
    play();
    ASSERT_TRUE(fs::exists(unpackedMap));
    EXPECT_EQ(fs::last_write_time(unpackedMap), longAgo);
    EXPECT_EQ(server.Requests().size(), 1u);

    // Another bundle in the file's place is unpacked afresh.
    const std::string other = R"({"name": "other stage", "components": [{"type": "MapData"}]})";
    // Unloading first means the next check has to go back to the file, which by then holds the
    // other stage.
    delivery->UnloadAllCurrentAssets();
    // Written straight to the place where the delivery keeps its downloads, so the change is seen
    // without a new request. The text differs from the first stage in length as well as in name.
    ASSERT_TRUE(engine::res::WriteContentBundle(dir / "bundles" / "again", {{"maps/again.json", other}}));
    play();
    ASSERT_TRUE(delivery->currentBundle);
    // The raw text and the map built from it are checked separately, since either could be left
    // over from the old bundle.
    EXPECT_EQ(delivery->currentBundle->ReadText("maps/again.json"), other);
    ASSERT_TRUE(delivery->GetMap(song));
    EXPECT_EQ(delivery->GetMap(song)->root()->name, "other stage");
}

TEST_F(MapDeliveryTest, MapNamesFollowTheDifficulty) {
    server.Route("/b/n.zip",
                 test::Response::Text(BundleBytes(
                     {{"maps/n-hard.json", R"({"name": "hard", "components": [{"type": "MapData"}]})"},
                      {"maps/n.json", R"({"name": "plain", "components": [{"type": "MapData"}]})"}})));
    const Song song = MakeSong("n", server.Url("/b/n.zip"));
    // Set before the check because the stored file's name depends on it: hell gives "n-hell",
    // while the tests that leave the difficulty alone find the bare id.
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
    // There is no new check in the loop: one mounted bundle serves the four difficulties, and
    // GetMap picks the name when it is called. The bundle has no hell map, so hell falls back to
    // "n-hard", while easy and normal get plain "n".
    for (const Row& row : rows) {
        level->gameDifficultMode = row.difficulty;
        auto map = delivery->GetMap(song);
        ASSERT_TRUE(map) << static_cast<int>(row.difficulty);
        EXPECT_EQ(map->root()->name, row.stage);
    }
}

TEST_F(MapDeliveryTest, APackLoadEndsInOneCallbackAndARefusedPromptIsAFailure) {
    const fs::path packs = dir / "packs";
    // Packs are found by the song's weekId, not its id: MakeSong("p", "") gives "week-p", hence
    // this file name.
    ASSERT_TRUE(engine::res::WriteContentBundle(packs / "week-p.zip", {{"maps/p.json", STAGE}}));
    auto& service = AssetPackService::Instance();
    service.SetFolder(packs.string());
    auto* delivery = AssetDeliveryDownload::Instance();
    const Song song = MakeSong("p", "");
    // A pack lying in the folder counts as downloaded before anything has been loaded from it.
    EXPECT_TRUE(delivery->IsDownloaded(song));

    int ok = 0, failed = 0;
    service.ScriptWifiPrompt(false);
    delivery->LoadPack(
        song, [&] { ++ok; }, [&] { ++failed; }, true, true);
    ASSERT_TRUE(FramesUntil([&] { return delivery->isDone; }));
    // Extra frames after the end give a late or repeated callback time to show up in the counts.
    Frames(5);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(service.promptsShown(), 1);
    EXPECT_FALSE(delivery->IsLoaded(song));

    service.ScriptWifiPrompt(true);
    delivery->LoadPack(
        song, [&] { ++ok; }, [&] { ++failed; }, true, true);
    ASSERT_TRUE(FramesUntil([&] { return delivery->isDone; }));
    // The counters run on from the refused load, so 1 and 1 together mean one callback per load.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(delivery->IsLoaded(song));
    EXPECT_TRUE(delivery->GetMap(song));
}

TEST_F(MapDeliveryTest, PercentagesAreWholeNumbersCutDown) {
    Song song;
    song.songName = "Cloud Song";
    EXPECT_EQ(AssetDeliveryDownload::DownloadingMapText(song, 0.5f), "Downloading map Cloud Song...50%");
    // 99.9 is cut to 99 where rounding would show 100 before the download is complete; likewise
    // 45.67 below gives 45, not 46.
    EXPECT_EQ(AssetDeliveryDownload::DownloadingDataText(0.999f), "Downloading data...99%");
    EXPECT_EQ(AssetDeliveryDownload::DownloadingDataText(0.4567f), "Downloading data...45%");
}

} // namespace
