/*
 * Saves objects through BinaryFileStore, loads them back and looks at the files left on disk. Each
 * test points the process-wide data folder at a subfolder of a fresh temporary directory, so a
 * file that escapes the data folder would show up beside it. A refused name, a missing file and
 * unreadable content all have the same outcome on loading: an empty result, not an exception.
 */
#include "game/core/stores/BinaryFileStore.h"

#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using game::BinaryFileStore;

struct RecordedNotes {
    std::string songId;
    std::vector<float> times;
    bool operator==(const RecordedNotes&) const = default;
};
// Generates the JSON conversions. Reading back needs an object with both keys, which is why
// another kind of content cannot become a RecordedNotes.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RecordedNotes, songId, times)

class BinaryFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "binstore-test-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so the string holds the real path only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir / "data"));
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(BinaryFileStoreTest, NameChoosesTheFileInTheDataFolder) {
    // No name and an empty name both fall back to gamedata.dat, so they share one file.
    const std::vector<std::pair<std::optional<std::string_view>, std::string>> cases = {
        {std::nullopt, "gamedata.dat"},
        {"scores", "scores.dat"},
        {"", "gamedata.dat"},
        {"song-hard", "song-hard.dat"},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(file);
        const RecordedNotes notes{file, {0.5f, 1.25f}};
        ASSERT_TRUE(BinaryFileStore::SaveObject(notes, name));
        EXPECT_TRUE(fs::is_regular_file(dir / "data" / file));
        EXPECT_EQ(BinaryFileStore::LoadObject<RecordedNotes>(name), notes);
    }
}

TEST_F(BinaryFileStoreTest, NameLeadingOutsideTheDataFolderIsRefused) {
    EXPECT_FALSE(BinaryFileStore::SaveObject(std::vector<float>{1.0f}, "../outside"));
    // The refused name would have resolved to this path, one level above the data folder.
    EXPECT_FALSE(fs::exists(dir / "outside.dat"));
    EXPECT_FALSE(BinaryFileStore::LoadObject<std::vector<float>>("../outside"));
}

TEST_F(BinaryFileStoreTest, ShorterObjectReplacesTheWholeFile) {
    // 5000 floats against one: if the second save did not truncate, the tail of the first would
    // remain.
    const RecordedNotes longer{"long", std::vector<float>(5000, 2.5f)};
    const RecordedNotes shorter{"s", {1.0f}};
    ASSERT_TRUE(BinaryFileStore::SaveObject(longer, "notes"));
    ASSERT_TRUE(BinaryFileStore::SaveObject(shorter, "notes"));
    EXPECT_EQ(BinaryFileStore::LoadObject<RecordedNotes>("notes"), shorter);
    // The file is exactly the CBOR encoding, with no header and nothing left over.
    EXPECT_EQ(fs::file_size(dir / "data" / "notes.dat"),
              nlohmann::json::to_cbor(nlohmann::json(shorter)).size());
}

TEST_F(BinaryFileStoreTest, MissingDamagedOrOtherObjectLoadsAsNothing) {
    EXPECT_FALSE(BinaryFileStore::LoadObject<RecordedNotes>("never-saved"));

    std::ofstream(dir / "data" / "damaged.dat", std::ios::binary) << "\xbf\x01 not cbor";
    EXPECT_FALSE(BinaryFileStore::LoadObject<RecordedNotes>("damaged"));

    // This file is well formed but holds an array of floats, so it fails on type, not on parsing.
    ASSERT_TRUE(BinaryFileStore::SaveObject(std::vector<float>{1.0f, 2.0f}, "floats"));
    EXPECT_FALSE(BinaryFileStore::LoadObject<RecordedNotes>("floats"));
    EXPECT_FALSE(BinaryFileStore::LoadObject<std::string>("floats"));
}

} // namespace
