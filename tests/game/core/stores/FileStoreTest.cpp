/*
 * Tries FileStore with paths that leave the data folder and with paths inside it. Refusals are
 * quiet: a write returns an empty string, a read returns nothing, and a delete simply has no
 * effect. The fixture puts the data folder, root, inside dir, which leaves room beside it for
 * files that must stay untouched.
 */
#include "game/core/stores/FileStore.h"

#include "PlayerDataFixture.h"
#include "engine/store/FileIO.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

class FileStoreTest : public testsupport::PlayerDataTest {
protected:
    game::FileStore files;
};

TEST_F(FileStoreTest, PathsOutsideTheDataFolderAreRefused) {
    // Sits next to the data folder with known text, so any write or delete that gets through can
    // be seen afterwards.
    ASSERT_TRUE(engine::store::WriteFileAtomic(dir / "outside.txt", "keep"));
    // The link lies inside the data folder but leads out to dir. Comparing path text alone would
    // accept link/outside.txt; the link has to be resolved.
    fs::create_directory_symlink(dir, root / "link");
    const std::vector<std::string> refused = {
        "",
        (dir / "outside.txt").string(),
        root.string() + "/../outside.txt",
        "../outside.txt",
        "bundles/../../outside.txt",
        "/etc/hostname",
        (root / "link" / "outside.txt").string(),
        "link/new.txt",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files.WriteText(path, "changed"), "");
        EXPECT_EQ(files.ReadFile(path), std::nullopt);
        EXPECT_FALSE(files.FileExists(path));
        // The deletes report nothing here, so they are judged after the loop by the file still
        // reading "keep".
        files.DeleteFile(path);
        files.DeleteDirectory(path);
    }
    EXPECT_EQ(engine::store::ReadTextFile(dir / "outside.txt"), "keep");
    // Where link/new.txt would have landed, a case in which the target does not exist yet.
    EXPECT_FALSE(fs::exists(dir / "new.txt"));
}

TEST_F(FileStoreTest, FilesUnderTheDataFolderAreWrittenReadAndDeleted) {
    const std::string bundle = (root / "bundles" / "s1-hard").string();
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    // The test never creates the bundles folder, so the write must make missing parents. Success
    // returns the path as it was given.
    EXPECT_EQ(files.WriteFile(bundle, bytes), bundle);
    EXPECT_EQ(files.ReadFile(bundle), bytes);
    EXPECT_TRUE(files.FileExists("bundles/s1-hard"))
        << "paths relative to the data folder name the same file";

    EXPECT_EQ(files.WriteText(bundle, "x"), bundle);
    EXPECT_EQ(engine::store::ReadTextFile(bundle), "x") << "a write replaces the whole file";
    files.DeleteFile(bundle);
    EXPECT_FALSE(files.FileExists(bundle));
    files.DeleteFile(bundle); // deleting a missing file is harmless

    ASSERT_NE(files.WriteText((root / "CloudBannerImage" / "a" / "b.png").string(), "png"), "");
    files.DeleteDirectory(root.string());
    EXPECT_TRUE(fs::exists(root / "CloudBannerImage")) << "the data folder itself is never deleted";
    // The folder still holds a/b.png, so the delete has to be recursive.
    files.DeleteDirectory((root / "CloudBannerImage").string());
    EXPECT_FALSE(fs::exists(root / "CloudBannerImage"));
}

} // namespace
