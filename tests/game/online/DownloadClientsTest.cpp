// The download clients: only a complete, non-empty 2xx answer replaces a file; a bundle is kept
// only once it opens; cache paths stay inside the data folder and apart per host.
#include "OnlineTestSupport.h"
#include "engine/store/DataFolder.h"
#include "game/core/stores/AssetCacheTimeData.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/RequestReports.h"
#include "support/HttpTestServer.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
using namespace game;
namespace fs = std::filesystem;
using onlinetest::Drain;
using onlinetest::Last;

// A file that cannot be opened reads as empty text, so a comparison with expected content also
// fails when the file is gone.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DownloadClientsTest : public onlinetest::OnlineTest {
protected:
    AssetClient& Assets() { return ApplicationClient::Instance()->GetAssetClient(); }
    FileDownloaderClient& Bundles() { return ApplicationClient::Instance()->GetFileDownloaderClient(); }
    test::HttpTestServer server;
};

TEST_F(DownloadClientsTest, AFailedAnswerKeepsTheOldFile) {
    const fs::path target = dir / "bundles" / "song";
    // An output stream creates the file but not its folder, so the folder has to exist first.
    fs::create_directories(target.parent_path());
    // The unnamed stream closes at the end of this statement, so "old" is on disk before the first
    // download starts.
    std::ofstream(target) << "old";
    struct Row {
        const char* name;
        test::Response answer;
        const char* error;
    } rows[] = {
        {"404 page", onlinetest::Page(404, "<html>no</html>", "text/html"), "HTTP error 404"},
        {"500 page", onlinetest::Page(500, "<html>down</html>", "text/html"), "HTTP error 500"},
        {"empty 200", test::Response::Empty(), "Empty downloaded file!"},
        {"truncated", test::Response::Truncated(std::string(5000, 'n'), 100), "Broken answer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.Route("/f", row.answer);
        // With false as the last argument the file already at the target does not answer the
        // request, so each row really reaches the server.
        auto values = Drain(Assets().Download(server.Url("/f"), target.string(), false));
        ASSERT_NE(Last<RequestError>(values), nullptr);
        EXPECT_EQ(Last<RequestError>(values)->message, row.error);
        EXPECT_EQ(onlinetest::CountOf<RawResponse>(values), 0);
        EXPECT_EQ(ReadFile(target), "old");
        // The only entry in the folder is the target itself, so a refused answer leaves no partial
        // or temporary file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator{}), 1);
    }
    // The same address and path now succeed, which shows that the four refusals before did not
    // block the path for later downloads.
    server.Route("/f", test::Response::Text("new"));
    auto values = Drain(Assets().Download(server.Url("/f"), target.string(), false));
    ASSERT_NE(Last<RawResponse>(values), nullptr);
    EXPECT_EQ(ReadFile(target), "new");
}

TEST_F(DownloadClientsTest, ACachedFileIsTheAnswerAndOnePathHasOneDownload) {
    // 3000 bytes in pieces of 500 make six pieces with pauses between them, slow enough that the
    // second download starts while the first is still running.
    server.Route("/f", onlinetest::Chunked(std::string(3000, 'b'), 500, std::chrono::milliseconds(20)));
    const std::string target = (dir / "cached").string();
    // Two downloads of one path at once: the second waits, then finds the file.
    engine::Routine first = Assets().Download(server.Url("/f"), target, true);
    // Both routines are passed by value, so they live in the coroutine's own frame. Only the
    // second one's values are yielded, so what is drained tells how the waiting download ended.
    auto second = Drain([](engine::Routine a, engine::Routine b) -> engine::Routine {
        // The first is stepped ahead of the second on each turn, so it is the one that takes the
        // path and sends the request.
        while (a.Step()) {
            b.Step();
            co_yield b.Current();
        }
        while (b.Step()) co_yield b.Current();
    }(std::move(first), Assets().Download(server.Url("/f"), target, true)));
    ASSERT_NE(Last<RawResponse>(second), nullptr);
    EXPECT_EQ(server.Requests().size(), 1u);

    auto cached = Drain(Assets().Download(server.Url("/f"), target, true));
    // A cached file answers with one value, the response itself, with no progress values before
    // it.
    ASSERT_EQ(cached.size(), 1u);
    ASSERT_NE(Last<RawResponse>(cached), nullptr);
    EXPECT_EQ(Last<RawResponse>(cached)->byteCount, 3000u);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(DownloadClientsTest, APathOutsideTheDataFolderIsRefused) {
    server.Route("/f", test::Response::Text("x"));
    auto values = Drain(Assets().Download(server.Url("/f"), "/tmp/elsewhere-online-test", false));
    ASSERT_NE(Last<RequestError>(values), nullptr);
    // The path is refused before the server is contacted, so nothing is fetched for a target that
    // cannot be written.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(fs::exists("/tmp/elsewhere-online-test"));
}

TEST_F(DownloadClientsTest, LocalPathsKeepHostsApartAndRefuseUnsafeSegments) {
    const std::string root = engine::store::DataFolder::Root().string();
    // The host becomes the first folder and the query is dropped, so "?v=2" does not lead to a
    // second file.
    EXPECT_EQ(FileDownloaderClient::GetLocalPath("http://a.example/songs/a.bundle?v=2"),
              root + "/a.example/songs/a.bundle");
    // The port joins the host with an underscore, which keeps two servers on one host in separate
    // folders.
    EXPECT_EQ(FileDownloaderClient::GetLocalPath("https://b.example:8443/songs/a.bundle"),
              root + "/b.example_8443/songs/a.bundle");
    // Refused are a parent segment, plain or percent-encoded, a space, a scheme other than
    // http(s), a path without a file name and an empty segment. Refusal is an empty path, which
    // callers have to check for.
    for (const char* bad :
         {"http://a.example/../x", "http://a.example/songs/%2e%2e/x", "http://a.example/a b",
          "file:///etc/passwd", "http://a.example/", "http://a.example//x"})
        EXPECT_EQ(FileDownloaderClient::GetLocalPath(bad), "") << bad;
}

TEST_F(DownloadClientsTest, ABundleIsKeptOnlyOnceItOpens) {
    server.Route("/s/notzip.bundle", test::Response::Text("this is no zip"));
    server.Route("/s/good.bundle", test::Response::Text(BundleBytes({{"maps/x.json", "{}"}})));
    const std::string bad = server.Url("/s/notzip.bundle");
    auto values = Drain(Bundles().DownloadBundle(bad, true));
    ASSERT_NE(Last<RequestError>(values), nullptr);
    // The text arrives complete with a good status, so it is the failed opening that keeps the
    // file out of its place. No cache time is recorded either, and an address without one counts
    // as expired.
    EXPECT_FALSE(fs::exists(FileDownloaderClient::GetLocalPath(bad)));
    EXPECT_TRUE(PlayerDataSections::Instance().GetAssetCacheSection().IsExpired(bad));

    const std::string good = server.Url("/s/good.bundle");
    values = Drain(Bundles().DownloadBundle(good, true));
    const auto* loaded = Last<LoadedBundleResult>(values);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->bundle);
    EXPECT_EQ(loaded->bundle->GetAllAssetNames(), std::vector<std::string>{"maps/x.json"});
    // Checked on its temporary file, but known by its place and mounted.
    EXPECT_EQ(loaded->bundle->file(), FileDownloaderClient::GetLocalPath(good));
    EXPECT_EQ(loaded->bundle->ReadText("maps/x.json"), "{}");
    EXPECT_TRUE(Bundles().IsCached(good, true));
    // The second argument is part of the question: the same fresh file counts as cached with true
    // and not with false.
    EXPECT_FALSE(Bundles().IsCached(good, false));
    // 49 hours old: stale although the file is there.
    PlayerDataSections::Instance().GetAssetCacheSection().SetCacheTime(
        std::chrono::system_clock::now() - std::chrono::hours(49), good);
    // Only the recorded time was changed, so freshness is judged by that record and not by the
    // file's presence.
    EXPECT_FALSE(Bundles().IsCached(good, true));
    EXPECT_TRUE(Bundles().DeleteCachedFile(good));
    EXPECT_FALSE(fs::exists(FileDownloaderClient::GetLocalPath(good)));
    // An empty address has no file to remove, and that counts as success.
    EXPECT_TRUE(Bundles().DeleteCachedFile(""));
}

} // namespace
