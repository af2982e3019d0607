/*
 * Downloads from a local HTTP server straight into files and checks what is left on disk. The body
 * goes to a temporary file beside the target and takes the target's place only after the transfer,
 * and the optional check, succeed. The tests therefore look at three things: the request's result,
 * the target's content and the full list of files in a folder of their own. Requests advance only
 * while the test pumps them, so each test sends, pumps until done and then looks.
 */
#include "engine/net/WebRequest.h"
#include "engine/store/FileIO.h"
#include "support/HttpTestServer.h"
#include "support/PumpWebRequests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using engine::net::WebRequest;
using engine::net::WebRequestResult;
using test::HttpTestServer;
using test::Response;

class WebRequestDownload : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs apart. The folder is cleared first
        // in case an earlier process with the same id left one behind.
        folder_ =
            fs::temp_directory_path() / ("ostrebay-download-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Every file in the folder, so a leftover temporary file is seen.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder_).string());
        // Directory iteration has no fixed order, so sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    HttpTestServer server_;
};

TEST_F(WebRequestDownload, SuccessReplacesTheFileAndKeepsNothingInMemory) {
    const std::string content(200000, 'b');
    server_.Route("/bundle", Response::Text(content));
    fs::path target = folder_ / "bundles" / "song.bundle";
    // SetUp makes just the outer folder, so this write has to create "bundles" as well.
    ASSERT_TRUE(engine::store::WriteFileAtomic(target, std::string_view("old")));

    auto request = WebRequest::Download(server_.Url("/bundle"), target);
    request->Send();
    ASSERT_TRUE(test::PumpUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(engine::store::ReadTextFile(target), content);
    // The body went to disk alone; downloadedBytes still counts it although text() is empty.
    EXPECT_TRUE(request->text().empty());
    EXPECT_EQ(request->downloadedBytes(), content.size());
    EXPECT_EQ(Files(), std::vector<std::string>{"bundles/song.bundle"});
}

TEST_F(WebRequestDownload, FailureLeavesNoFileAndNoTemporary) {
    server_.Route("/missing", Response::Status(404));
    server_.Route("/cut", Response::Truncated(std::string(50000, 'c'), 20000));
    server_.Route("/slow", Response::Slow(2500ms));
    const struct {
        const char* path;
        WebRequestResult result;
    } cases[] = {
        {"/missing", WebRequestResult::ProtocolError},
        {"/cut", WebRequestResult::DataProcessingError},
        {"/slow", WebRequestResult::ConnectionError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Download(server_.Url(c.path), folder_ / "out.bin");
        // Turns the 2.5 s answer into a time-out; the other two rows end long before it.
        request->SetTimeout(1.0);
        request->Send();
        ASSERT_TRUE(test::PumpUntilDone(*request));
        EXPECT_EQ(request->result(), c.result) << request->error();
        // Checked after every row, since all of them aim at the same out.bin and a leftover would
        // blur the next result.
        EXPECT_TRUE(Files().empty());
    }
    // The error answer's body is kept for the log rather than written to disk.
    auto request = WebRequest::Download(server_.Url("/missing"), folder_ / "out.bin");
    request->Send();
    ASSERT_TRUE(test::PumpUntilDone(*request));
    EXPECT_EQ(request->text(), "error 404");
}

TEST_F(WebRequestDownload, FailureKeepsTheOldFile) {
    server_.Route("/cut", Response::Truncated(std::string(5000, 'n'), 1000));
    fs::path target = folder_ / "music.ogg";
    ASSERT_TRUE(engine::store::WriteFileAtomic(target, std::string_view("previous")));
    auto request = WebRequest::Download(server_.Url("/cut"), target);
    request->Send();
    ASSERT_TRUE(test::PumpUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(engine::store::ReadTextFile(target), "previous");
    // The old file is alone in the folder, so the partial download was removed and not just kept
    // off the target.
    EXPECT_EQ(Files(), std::vector<std::string>{"music.ogg"});
}

TEST_F(WebRequestDownload, AbortAndDropRemoveThePartialFile) {
    // Twenty single bytes 100 ms apart take about two seconds, which leaves time to stop both
    // transfers halfway.
    Response trickle = Response::Text(std::string(20, 'a'));
    trickle.chunkSize = 1;
    trickle.chunkDelay = 100ms;
    server_.Route("/trickle", trickle);
    auto aborted = WebRequest::Download(server_.Url("/trickle"), folder_ / "a.bin");
    auto dropped = WebRequest::Download(server_.Url("/trickle"), folder_ / "b.bin");
    aborted->Send();
    dropped->Send();
    // Waits for a first byte on both, so that each has a temporary file to remove.
    ASSERT_TRUE(
        test::PumpUntil([&] { return aborted->downloadedBytes() > 0 && dropped->downloadedBytes() > 0; }));
    EXPECT_EQ(Files().size(), 2u); // the two temporaries
    aborted->Abort();
    // Letting go of the last reference must clean up just as Abort does. Neither gets a pump step
    // before the folder is checked, so the removal happens at once.
    dropped.reset();
    EXPECT_EQ(aborted->result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(Files().empty());
}

// The check reads the complete temporary file (several writeback steps long) before it replaces
// the target; a refused file never takes the old one's place.
TEST_F(WebRequestDownload, CheckDecidesWhetherTheFileReplacesTheTarget) {
    // The pattern repeats every 251 bytes, which divides no power of two, so a block of such a
    // size that is lost, doubled or misplaced changes the content. The extra 17 bytes make the
    // last piece a partial one.
    std::string content(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 131 % 251);
    server_.Route("/big", Response::Text(content));
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        const fs::path target = folder_ / "big.bin";
        // Written anew in each round, so the refused and the accepted download both start from
        // "old".
        ASSERT_TRUE(engine::store::WriteFileAtomic(target, std::string_view("old")));
        auto request = WebRequest::Download(server_.Url("/big"), target);
        std::string seen;
        request->SetDownloadCheck([&seen, accept](const fs::path& file) {
            // A file that cannot be read gives an empty string, which then fails the comparison
            // below.
            seen = engine::store::ReadTextFile(file).value_or("");
            return accept;
        });
        request->Send();
        ASSERT_TRUE(test::PumpUntilDone(*request));
        // Compared with == inside EXPECT_TRUE so that a mismatch does not print three megabytes.
        EXPECT_TRUE(seen == content) << "the check saw " << seen.size() << " bytes";
        EXPECT_EQ(request->result(),
                  accept ? WebRequestResult::Success : WebRequestResult::DataProcessingError);
        EXPECT_EQ(request->error(), accept ? "" : "Downloaded file failed its check");
        EXPECT_TRUE(engine::store::ReadTextFile(target) == (accept ? content : "old"));
        EXPECT_EQ(Files(), std::vector<std::string>{"big.bin"});
    }
}

TEST_F(WebRequestDownload, UnwritableTargetIsDataProcessingError) {
    server_.Route("/x", Response::Text("x"));
    ASSERT_TRUE(engine::store::WriteFileAtomic(folder_ / "file", std::string_view("f")));
    // A regular file where a folder should be: the temporary file cannot be created.
    auto request = WebRequest::Download(server_.Url("/x"), folder_ / "file" / "inside.bin");
    int calls = 0;
    request->OnComplete([&calls](WebRequest&) { ++calls; });
    request->Send();
    // The request fails inside Send, before any pumping, yet its callback still waits for a pump
    // step.
    EXPECT_TRUE(request->isDone());
    ASSERT_TRUE(test::PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    // The file is opened before the transfer starts, so the server hears nothing.
    EXPECT_TRUE(server_.Requests().empty());
}

} // namespace
