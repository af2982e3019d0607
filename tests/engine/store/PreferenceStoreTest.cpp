/*
 * Tests the preference store from its in-memory answers down to the SQLite file beneath it.
 * Setters change what the store answers at once, while the file follows at the end of a frame, on
 * a save or on closing, so many tests close and reopen to read what was really written. A separate
 * SQLite connection looks at the committed state, plants odd rows and checks the file's integrity.
 * The last two tests fork a child that writes frames and dies by SIGKILL, then examine the file it
 * left. Every test works on a path in its own temporary folder, and the shared default store is
 * closed after each one.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/store/DataFolder.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::store::PreferenceStore;
using Value = std::variant<int, float, std::string>;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a caller opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one statement on a separate connection and answers the first column of its first row.
std::string QueryText(const fs::path& db, const std::string& sql) {
    sqlite3* conn = nullptr;
    // This text remains when the first step gives no row, as with CREATE or INSERT, so callers
    // expect it as the sign that such a statement was accepted. A statement that does not compile
    // returns SQLite's message instead, which then appears in the failed comparison.
    std::string result = "<no row>";
    if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(conn, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            result = sqlite3_errmsg(conn);
        else if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The statement must go before the connection, because sqlite3_close refuses to close
        // while one is still open. Finalizing null, as after a failed prepare, does nothing.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(conn);
    return result;
}

// Picks the setter from the type held by the variant, so one table of cases can drive all three
// kinds of value.
void Set(PreferenceStore& store, const std::string& key, const Value& v) {
    if (auto* i = std::get_if<int>(&v))
        store.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&v))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(v));
}

// What the store answers for the key when asked with the type of `like`; empty when that read
// gives the default.
std::optional<Value> Read(const PreferenceStore& store, const std::string& key, const Value& like) {
    constexpr int MISSING_INT = -424242;
    if (std::holds_alternative<int>(like)) {
        int v = store.GetInt(key, MISSING_INT);
        return v == MISSING_INT ? std::nullopt : std::optional<Value>(v);
    }
    if (std::holds_alternative<float>(like)) {
        // -4500000 fits a float exactly, so the default comes back equal to the literal. A stored
        // NaN is equal to nothing and so counts as present.
        float v = store.GetFloat(key, -4.5e6f);
        return v == -4.5e6f ? std::nullopt : std::optional<Value>(v);
    }
    std::string v = store.GetString(key, "<missing>");
    return v == "<missing>" ? std::nullopt : std::optional<Value>(v);
}

// NaN differs from itself, so a plain comparison would reject a NaN that was stored and read
// correctly.
bool SameValue(const Value& a, const Value& b) {
    if (std::holds_alternative<float>(a) && std::holds_alternative<float>(b) &&
        std::isnan(std::get<float>(a)))
        return std::isnan(std::get<float>(b));
    // Comparing variants compares the held type first: the int 3 and the float 3.0f are different
    // values here.
    return a == b;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir / "prefs.db";
    }
    void TearDown() override {
        // The default store is shared by the whole process. Closing it first releases its file
        // before the folder goes, and keeps its values out of the next test.
        PreferenceStore::CloseDefault();
        fs::remove_all(dir);
    }
    fs::path dir;
    fs::path path;
};

TEST_F(PreferenceStoreTest, ValuesReadBackAtOnceAndAfterReopen) {
    // The values sit where a conversion could lose something: the ends of int, a float without a
    // fraction that could return as an int, infinity and NaN, and text with quotes or SQL in it.
    // Zero and the empty string must stay distinct from a missing key. "a\0b" needs its explicit
    // length of 3, since a plain literal would end at the NUL and store only "a".
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int_zero", 0},
        {"int_min", INT_MIN},
        {"int_max", INT_MAX},
        {"float", 0.1f},
        {"float_whole", 3.0f},
        {"float_huge", 3.4e38f},
        {"float_inf", std::numeric_limits<float>::infinity()},
        {"float_nan", std::numeric_limits<float>::quiet_NaN()},
        {"string_empty", std::string()},
        {"string_utf8", std::string("Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t \xe6\x97\xa5\xe6\x9c\xac")},
        {"string_nul", std::string("a\0b", 3)},
        {"string_sql", std::string("x'); DROP TABLE prefs; --")},
        {"string_long", std::string(200000, 'z')},
        {"", std::string("empty key")},
        {"high_score_FreePlay_it's \"quoted\"", 7},
    };
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        for (const auto& [key, value] : cases) {
            Set(store, key, value);
            // This read comes before any frame end, so the answer cannot depend on a commit.
            auto got = Read(store, key, value);
            ASSERT_TRUE(got) << key;
            EXPECT_TRUE(SameValue(*got, value)) << key;
        }
        // The store is destroyed right after this, so the second half reads through a new object
        // that has only the file to go by.
        EXPECT_TRUE(store.EndFrame());
    }
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    for (const auto& [key, value] : cases) {
        auto got = Read(reopened, key, value);
        ASSERT_TRUE(got) << key;
        EXPECT_TRUE(SameValue(*got, value)) << key;
    }
}

// Gives each ordered pair its own key: 0 then 2 is "k2", 2 then 1 is "k21". Keys stay distinct as
// long as there are at most ten kinds.
std::string PairKey(size_t first, size_t second) {
    return std::string("k").append(std::to_string(first * 10 + second));
}

TEST_F(PreferenceStoreTest, KeyHoldsOnlyTheTypeSetLast) {
    const std::vector<Value> kinds = {Value(5), Value(2.5f), Value(std::string("five"))};
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    for (size_t first = 0; first < kinds.size(); ++first) {
        for (size_t second = 0; second < kinds.size(); ++second) {
            if (first == second) continue;
            const std::string key = PairKey(first, second);
            Set(store, key, kinds[first]);
            // Ending the frame here puts the first type into the file, so the second set has to
            // replace a stored row and not just a pending change.
            store.EndFrame();
            Set(store, key, kinds[second]);
            store.EndFrame();
        }
    }
    // The loops below ask a store loaded from the file, where a leftover of the first type would
    // show.
    store.Close();
    ASSERT_TRUE(store.Open(path));
    for (size_t first = 0; first < kinds.size(); ++first) {
        for (size_t second = 0; second < kinds.size(); ++second) {
            if (first == second) continue;
            const std::string key = PairKey(first, second);
            EXPECT_TRUE(store.HasKey(key));
            for (size_t asked = 0; asked < kinds.size(); ++asked) {
                // Each key is read as all three types. For "k2", set to 5 and then to "five", only
                // the string read may find something; the int and float reads must fall back to
                // their defaults.
                auto got = Read(store, key, kinds[asked]);
                if (asked == second)
                    EXPECT_EQ(got, kinds[second]) << key;
                else
                    EXPECT_FALSE(got) << key << " read as type " << asked;
            }
        }
    }
}

TEST_F(PreferenceStoreTest, DeletionsPersistAndDeleteAllKeepsLaterSetsOfTheFrame) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");
    store.EndFrame();

    store.DeleteKey("a");
    // Deleting a key that was never set must not upset the other changes of the same frame.
    store.DeleteKey("never-set");
    store.SetInt("b", 20);
    // The row is still in the file at this point, so the pending deletion has to hide it.
    EXPECT_FALSE(store.HasKey("a"));
    store.EndFrame();
    store.Close();
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 20);
    EXPECT_EQ(store.GetString("c"), "3");

    store.SetInt("before", 1);
    // The order of these three calls is the point. "before" is still pending and must vanish along
    // with the committed "b" and "c", while "after" is set later in the same frame and must
    // survive.
    store.DeleteAll();
    store.SetInt("after", 2);
    EXPECT_FALSE(store.HasKey("b"));
    store.EndFrame();
    store.Close();
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.HasKey("before"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 2);
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyAtFrameEndOrSave) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    const std::string count = "SELECT count(*) FROM prefs";
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    // The query runs on its own connection and sees only committed rows. A result of "0", not an
    // error message, also shows that opening the store had already created the table.
    EXPECT_EQ(QueryText(path, count), "0");
    EXPECT_TRUE(store.EndFrame());
    EXPECT_EQ(QueryText(path, count), "2");

    store.SetInt("c", 3);
    EXPECT_EQ(QueryText(path, count), "2");
    // Save has to write without waiting for the frame to end: the count goes from 2 to 3 with no
    // EndFrame after "c".
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(QueryText(path, count), "3");
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    // A real store with a page overwritten in the middle of its table.
    std::string damaged;
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        // 400 values of 100 bytes make 40000 bytes before keys and overhead, comfortably above the
        // 24576 checked below, so the overwritten stretch lies inside the file.
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        // Closing comes before reading, because with a write-ahead log recent rows can still sit
        // beside the main file until they are copied into it.
        store.Close();
        damaged = ReadAll(path);
        ASSERT_GT(damaged.size(), 4096u * 6);
        // Overwrites bytes 12288 to 16383 and leaves the start of the file alone, so the damage is
        // not visible from the header.
        std::fill(damaged.begin() + 4096 * 3, damaged.begin() + 4096 * 4, '\xab');
        // The path must be free, as the next query creates a new database there and its CREATE
        // TABLE would clash with the existing prefs table.
        fs::remove(path);
    }
    // A sound database whose prefs table has another shape.
    EXPECT_EQ(QueryText(path, "CREATE TABLE prefs (name TEXT)"), "<no row>");
    const std::string otherShape = ReadAll(path);
    fs::remove(path);
    // Starts with the 16 bytes that mark an SQLite 3 file, including the closing NUL, and
    // continues with nonsense. Looking at the marker alone would accept it.
    std::string header = std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f');
    struct Case {
        std::string name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"text", "this is not a database\n"},
        {"bad header", header},
        {"damaged page", damaged},
        {"other table shape", otherShape},
    };
    // This file is not removed between cases, so from the second case on the store has to replace
    // an earlier .corrupt file; otherwise the comparison would find the previous case's bytes.
    const fs::path aside = path.string() + ".corrupt";
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteAll(path, bytes);
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        // "key1" was a real key in the damaged store, so this also shows that no rows are carried
        // over from a file that was moved aside.
        EXPECT_FALSE(store.HasKey("key1"));
        if (name == "other table shape") // opening it switched its header to WAL before its table was read
            EXPECT_EQ(QueryText(aside, "SELECT sql FROM sqlite_master"), "CREATE TABLE prefs (name TEXT)");
        else
            EXPECT_TRUE(ReadAll(aside) == bytes) << "the bad file is kept as it was";
        // The replacement must be a working store, so a value has to survive closing and
        // reopening, and the new file has to pass SQLite's own check.
        store.SetInt("fresh", 1);
        store.Close();
        EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("fresh"), 1);
        store.Close();
        fs::remove(path);
    }
}

TEST_F(PreferenceStoreTest, UnopenablePathKeepsValuesInMemoryAndMovesNothing) {
    WriteAll(dir / "plain-file", "x");
    fs::create_directory(dir / "a-folder");
    // One path has a plain file where a folder is needed, the other is itself a folder. Neither is
    // a damaged database, so nothing may be renamed to .corrupt.
    for (const fs::path& bad : {dir / "plain-file" / "prefs.db", dir / "a-folder"}) {
        SCOPED_TRACE(bad.string());
        PreferenceStore store;
        EXPECT_FALSE(store.Open(bad));
        EXPECT_FALSE(store.IsOpen());
        store.SetInt("k", 4);
        EXPECT_EQ(store.GetInt("k"), 4);
        // The value stays readable in memory, but Save has to admit that it reached no file.
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(fs::is_directory(dir / "a-folder"));
    EXPECT_FALSE(fs::exists(dir / "a-folder.corrupt"));
}

TEST_F(PreferenceStoreTest, RowsWithUnreadableValuesAreSkipped) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        // No EndFrame follows, so the value gets into the file only because leaving this block
        // writes what is pending. The check of "good" below depends on that.
        store.SetInt("good", 1);
    }
    // The columns are key, type and value. Types 0 and 2 are used for int and string, 9 for a type
    // the store does not know, and 1099511627776 is 2 to the power of 40, too big for a 32-bit
    // int.
    EXPECT_EQ(QueryText(path, "INSERT INTO prefs VALUES ('unknown type', 9, 1), ('int as text', 0, 'x'), "
                              "('int too big', 0, 1099511627776), ('string as null', 2, NULL)"),
              "<no row>");
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    // One bad row must cost only itself: the sound row beside it still loads.
    EXPECT_EQ(store.GetInt("good"), 1);
    for (const char* key : {"unknown type", "int as text", "int too big", "string as null"})
        EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(PreferenceStoreTest, DefaultStoreOpensOnFirstUseAndReopensAtAGivenPath) {
    const fs::path root = dir / "data";
    ASSERT_TRUE(engine::store::DataFolder::SetRoot(root));

    // Ending a frame before anyone asked for the default store succeeds with nothing to do, and
    // must not open the store as a side effect.
    EXPECT_TRUE(PreferenceStore::EndDefaultFrame());
    EXPECT_FALSE(fs::exists(root / "prefs.db")) << "an unused default store creates no file";

    // The first call to Default opens the file under the root, which is why the root had to be set
    // before.
    PreferenceStore::Default().SetInt("at_root", 1);
    EXPECT_EQ(PreferenceStore::Default().Path(), root / "prefs.db");
    EXPECT_TRUE(PreferenceStore::EndDefaultFrame());

    // Moves the default store to another file. A key written under the root must not follow it
    // there.
    ASSERT_TRUE(PreferenceStore::OpenDefault(path));
    EXPECT_FALSE(PreferenceStore::Default().HasKey("at_root"));
    PreferenceStore::Default().SetString("elsewhere", "yes");
    PreferenceStore::CloseDefault();

    PreferenceStore check;
    ASSERT_TRUE(check.Open(path));
    EXPECT_EQ(check.GetString("elsewhere"), "yes");
    // Opens a second file on the same object without closing the first, and the answers must then
    // come from the new file.
    ASSERT_TRUE(check.Open(root / "prefs.db"));
    EXPECT_EQ(check.GetInt("at_root"), 1);
}

// The child never returns into the test framework: it ends by SIGKILL, or by _exit on a failure.
template <typename Body>
pid_t RunChild(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        // Reached only when the body returns. _exit skips exit handlers and the cleanup of objects
        // copied from the parent, and the different codes (1, 2, 3, 4) tell where a child stopped.
        _exit(3);
    }
    return pid;
}

// Also collects the child, so no zombie remains. A child that gave up through _exit counts as
// false, which turns its failure into a failure of the test.
bool KilledBySigkill(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(PreferenceStoreTest, KillAfterFrameEndKeepsEveryEndedFrame) {
    constexpr int FRAMES = 5;
    pid_t pid = RunChild([this] {
        PreferenceStore store;
        if (!store.Open(path)) _exit(1);
        for (int frame = 0; frame < FRAMES; ++frame) {
            store.SetInt("int" + std::to_string(frame), frame);
            store.SetFloat("float" + std::to_string(frame), frame + 0.5f);
            store.SetString("string" + std::to_string(frame), std::string(3000, char('a' + frame)));
            store.SetInt("last_frame", frame);
            if (!store.EndFrame()) _exit(2);
        }
        // These changes belong to a frame that never ends. If one of them leaked into the file,
        // last_frame would read 99, "unended" would exist or "int0" would be gone.
        store.SetInt("unended", 1);
        store.SetInt("last_frame", 99);
        store.DeleteKey("int0");
        // SIGKILL cannot be caught, so the store's destructor does not run and gets no chance to
        // write the pending changes.
        raise(SIGKILL);
    });
    ASSERT_TRUE(KilledBySigkill(pid));

    EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The default of -1 keeps a lost key apart from frame 0, whose stored value is 0.
        EXPECT_EQ(store.GetInt("int" + std::to_string(frame), -1), frame);
        EXPECT_EQ(store.GetFloat("float" + std::to_string(frame)), frame + 0.5f);
        EXPECT_EQ(store.GetString("string" + std::to_string(frame)), std::string(3000, char('a' + frame)));
    }
    EXPECT_EQ(store.GetInt("last_frame"), FRAMES - 1);
    EXPECT_FALSE(store.HasKey("unended"));
}

TEST_F(PreferenceStoreTest, KillAtAnyMomentLeavesWholeFramesAndASoundFile) {
    // The child ends frames as fast as it can and reports each one; the parent kills it after a
    // varying number of reports, so the kill lands anywhere: inside a frame, a commit or a
    // checkpoint of the write-ahead log. Each frame writes the same number into two keys.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = RunChild([&] {
            close(fds[0]);
            PreferenceStore store;
            if (!store.Open(path)) _exit(1);
            // The same file serves all rounds, so each child carries on from the last whole frame,
            // and later rounds start from a file that has already survived kills.
            for (int frame = store.GetInt("first") + 1;; ++frame) {
                store.SetInt("first", frame);
                // Size and letter follow from the frame number, so the parent can rebuild the text
                // from "first" alone. Frame 30 gives 20000 + 2 * 1000 = 22000 times 'e', as 30 %
                // 26 is 4.
                store.SetString("padding", std::string(20000 + frame % 7 * 1000, char('a' + frame % 26)));
                store.SetInt("second", frame);
                if (!store.EndFrame()) _exit(2);
                // The report goes out only after EndFrame succeeded, so each number the parent
                // reads stands for a frame that must survive.
                if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
            }
        });
        // Without this close the parent would itself keep the pipe open for writing, and a child
        // that died early would leave the read below waiting forever instead of reaching end of
        // file.
        close(fds[1]);
        int reported = 0;
        // Round 0 waits for 1 report, round 4 for 37 and round 5 for 6, as 45 % 40 is 5. The last
        // number read stays in reported.
        for (int reads = 0; reads < 1 + round * 9 % 40; ++reads)
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), 4);
        usleep(static_cast<useconds_t>(round * 397 % 1500)); // spreads the kills over the frame
        kill(pid, SIGKILL);
        // Must come after the kill. With no reader left, the child's next write would raise
        // SIGPIPE, and it could die of that signal instead of SIGKILL.
        close(fds[0]);
        ASSERT_TRUE(KilledBySigkill(pid));

        EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        const int first = store.GetInt("first");
        // More frames may have ended than were reported or read, so the file may be ahead of the
        // last report but never behind it.
        EXPECT_GE(first, reported);
        // Equal numbers, together with matching padding, show that the last frame is in the file
        // as a whole and was not cut between its keys.
        EXPECT_EQ(store.GetInt("second"), first);
        EXPECT_EQ(store.GetString("padding"), std::string(20000 + first % 7 * 1000, char('a' + first % 26)));
    }
}

} // namespace
