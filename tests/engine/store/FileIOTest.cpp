/*
 * Exercises the atomic file writer on real file system objects, then the claiming of a data
 * folder, with a fresh temporary folder for each test. Success is judged from outside: the bytes a
 * reader gets, the kind of directory entry left at the target, and the reason text after a
 * refusal. The last test uses the writer only to plant files, then lets a claim sort leftovers
 * from real data and checks that the lock is held.
 */
#include "engine/store/FileIO.h"

#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::store::DataFolder;
using engine::store::WriteFileAtomic;

// A file that cannot be opened reads as an empty string, so a missing target shows up as a failed
// comparison of contents.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the XXXXXX, so the pattern has to be a writable
        // string and is copied to dir only after the call succeeded.
        std::string pattern = (fs::temp_directory_path() / "fileio-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// A rename puts a plain file where the target was; only a regular file (or nothing) may be
// replaced, anything else is written through and keeps its kind.
TEST_F(FileIOTest, OnlyRegularFilesAreReplacedEverythingElseIsWrittenThrough) {
    struct Row {
        const char* target;
        std::function<bool(const fs::path&)> make; // false: this machine cannot make it (skipped)
        fs::file_type kindAfter;
        std::function<std::string(const fs::path&)> contents; // what a reader of the target got
    };
    int fifoReader = -1; // opened before the write, read after it: the pipe holds the bytes
    const std::vector<Row> rows = {
        {"nothing yet", [](const fs::path&) { return true; }, fs::file_type::regular, ReadAll},
        {"regular file", [](const fs::path& p) { return WriteFileAtomic(p, "old"); }, fs::file_type::regular,
         ReadAll},
        {"symbolic link to a file",
         [this](const fs::path& p) {
             // The old text goes in first, so reading "payload" from real.txt later proves that
             // the write followed the link.
             WriteFileAtomic(dir / "real.txt", "old");
             fs::create_symlink(dir / "real.txt", p);
             return true;
         },
         fs::file_type::symlink, [this](const fs::path&) { return ReadAll(dir / "real.txt"); }},
        {"device node (like /dev/null)",
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character, [](const fs::path&) { return std::string("payload"); }},
        {"FIFO with a reader",
         [&](const fs::path& p) {
             if (::mkfifo(p.c_str(), 0644) != 0) return false;
             // With O_NONBLOCK the open for reading returns at once although nobody writes yet. A
             // blocking open would wait for a writer that this same thread has still to become.
             fifoReader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             return fifoReader >= 0;
         },
         fs::file_type::fifo,
         [&](const fs::path&) {
             char buffer[64] = {};
             // The 7 bytes of "payload" wait in the pipe by now. End of file (0) and an error (-1)
             // both turn into an empty string, so they fail the comparison and -1 never becomes a
             // huge length.
             const ssize_t n = ::read(fifoReader, buffer, sizeof buffer);
             ::close(fifoReader);
             return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
         }},
    };
    int n = 0;
    for (const Row& row : rows) {
        // The number advances for skipped rows too, so each row gets its own name: out0, out1 and
        // so on.
        const fs::path target = dir / ("out" + std::to_string(n++));
        // Making a device node normally takes privileges, so for an ordinary user this row is
        // skipped and does not fail the test.
        if (!row.make(target)) {
            std::printf("skipped: %s cannot be made here\n", row.target);
            continue;
        }
        std::string reason;
        EXPECT_TRUE(WriteFileAtomic(target, "payload", &reason)) << row.target << ": " << reason;
        // symlink_status looks at the entry itself. Following the link would report the regular
        // file behind it and hide whether the link survived.
        EXPECT_EQ(fs::symlink_status(target).type(), row.kindAfter) << row.target;
        EXPECT_EQ(row.contents(target), "payload") << row.target;
    }
    for (const std::string& name : Names(dir))
        EXPECT_FALSE(engine::store::IsTemporaryFileName(name)) << "left behind: " << name;
}

TEST_F(FileIOTest, AnOutputThatCannotBeWrittenFailsWithTheReason) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    WriteFileAtomic(dir / "file", "x");
    fs::create_directory(dir / "folder");
    struct Row {
        fs::path target;
        std::string reason;
    };
    // The third target uses a plain file as a folder. The last name has 256 bytes, one more than
    // the usual limit of 255 for a single name.
    const std::vector<Row> rows = {
        {dir / "fifo", "nothing reads from it"}, // and no hang
        {dir / "folder", "it is a folder"},
        {dir / "file" / "below", "Not a directory"},
        {dir / std::string(256, 'n'), "File name too long"},
    };
    for (const Row& row : rows) {
        std::string reason;
        EXPECT_FALSE(WriteFileAtomic(row.target, "payload", &reason)) << row.target;
        EXPECT_EQ(reason, row.reason) << row.target;
        // The check of a path without writing has to find the lasting obstacles. A missing reader
        // is a passing state, so that row is left out here and tested on its own below.
        if (row.reason != "nothing reads from it") {
            EXPECT_NE(engine::store::OutputPathProblem(row.target), "") << row.target;
        }
    }
    EXPECT_EQ(engine::store::OutputPathProblem(dir / "fifo"), "") << "a FIFO may get its reader later";
    // The refused write must leave the FIFO itself in place, not a regular file under its name.
    EXPECT_EQ(fs::symlink_status(dir / "fifo").type(), fs::file_type::fifo);
}

TEST_F(FileIOTest, ClaimLocksTheFolderAndClearsWhatAKilledRunLeft) {
    const fs::path root = dir / "data";
    fs::create_directories(root / "MusicData");
    const std::vector<std::string> stale = {"prefs.json.tmp", "remote_config.json.Ab12Cd.tmp",
                                            "MusicData/song.ogg.x1Y2z3.part"};
    // These are near misses: notes.part has the ending but not the extra piece before it that
    // song.ogg.x1Y2z3.part carries, and tmp is a whole name, not an ending.
    const std::vector<std::string> kept = {"prefs.db", "notes.part", "MusicData/song.ogg", "tmp"};
    for (const auto& name : stale) WriteFileAtomic(root / name, "x");
    for (const auto& name : kept) WriteFileAtomic(root / name, "x");

    std::string problem;
    ASSERT_EQ(DataFolder::Claim(root, problem), DataFolder::ClaimResult::Ok) << problem;
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(root / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(root / name)) << name;

    // Another open of the lock file stands for a second instance: it cannot get the lock.
    int other = ::open((root / DataFolder::LOCK_FILE_NAME).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // A flock belongs to one open of the file, so a second open conflicts even inside the same
    // process. LOCK_NB turns the conflict into an error at once, where a plain LOCK_EX would wait
    // forever.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the first claim holds the lock";
    ::close(other);
}

} // namespace
