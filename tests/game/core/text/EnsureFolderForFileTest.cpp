#include "engine/store/DataFolder.h"
#include "game/core/text/TextUtil.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;

class EnsureFolderForFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder sits one level down in a folder of the test's own, so a path that climbs
        // out of it lands somewhere no other program writes.
        outer_ = fs::temp_directory_path() /
                 ("ostrebay-cache-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(outer_);
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(outer_ / "data"));
        root_ = engine::store::DataFolder::Root();
    }
    void TearDown() override { fs::remove_all(outer_); }

    // The path below the data folder, with the hash that the file name carries cut away.
    std::string Relative(const std::string& path) const {
        const fs::path rel = fs::path(path).lexically_relative(root_);
        const std::string name = rel.filename().string();
        const size_t dash = name.rfind('-');
        const size_t hashAt = dash == std::string::npos ? 0 : dash + 1;
        const std::string hash = name.substr(hashAt, 16);
        EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
        EXPECT_EQ(hash.size(), 16u) << name;
        if (dash == std::string::npos) return rel.parent_path().generic_string();
        return (rel.parent_path() / (name.substr(0, dash) + name.substr(hashAt + 16))).generic_string();
    }

    fs::path outer_;
    fs::path root_;
};

TEST_F(EnsureFolderForFileTest, BuildsAPathInsideTheCacheFolder) {
    const struct {
        const char* url;
        const char* folder;
        const char* relative; // without the hash
    } rows[] = {
        {"https://cdn.example.com/banners/icon.png", "CloudBannerImage/7/icon",
         "CloudBannerImage/7/icon/cdn.example.com/banners/icon.png"},
        {"https://user@CDN.Example.com:8080/a/b.c/d.tar.gz?x=1#top", "cache",
         "cache/cdn.example.com/a/b.c/d.tar.gz"},
        {"http://host/we%20ird/(na)me*.png", "cache", "cache/host/we20ird/name.png"},
        {"http://host/./a//b\\c.png", "cache", "cache/host/a/b/c.png"},
        {"http://host/", "cache", "cache/host"}, // no file name: the hash alone names the file
    };
    for (const auto& row : rows) {
        const std::string path = TextUtil::EnsureFolderForFile(row.url, row.folder);
        ASSERT_FALSE(path.empty()) << row.url;
        EXPECT_EQ(Relative(path), row.relative) << path;
        EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path())) << path;
    }
}

TEST_F(EnsureFolderForFileTest, TwoAddressesNeverShareAFile) {
    const char* urls[] = {
        "https://cdn.example.com/icon.png",  "https://cdn.example.com/icon.png?v=2",
        "https://cdn.example.com/iconpng",   "https://cdn.example.com/i/con.png",
        "https://cdn.example.com/ic%on.png", "http://cdn.example.com/icon.png",
    };
    std::set<std::string> paths;
    for (const char* url : urls) {
        const std::string path = TextUtil::EnsureFolderForFile(url, "cache");
        ASSERT_FALSE(path.empty()) << url;
        EXPECT_TRUE(paths.insert(path).second) << url << " shares " << path;
    }
    // The same address always maps to the same file, so the cache is found again.
    EXPECT_EQ(TextUtil::EnsureFolderForFile(urls[1], "cache"),
              TextUtil::EnsureFolderForFile(urls[1], "cache"));
}

TEST_F(EnsureFolderForFileTest, RefusesAddressesAndFoldersThatClimbOut) {
    const struct {
        const char* url;
        const char* folder;
    } rows[] = {
        {"https://host/../../etc/passwd", "cache"},
        {"https://host/a/%2e./..", "cache"},
        {"https://host/a/. ./b", "cache"}, // blanks are removed first, leaving ".."
        {"https://host/icon.png", "CloudBannerImage/../../x"},
        {"https://../icon.png", "cache"},
        {"not a url", "cache"},
        {"/just/a/path.png", "cache"},
        {"https:///nohost.png", "cache"},
        {"", "cache"},
    };
    for (const auto& row : rows) EXPECT_EQ(TextUtil::EnsureFolderForFile(row.url, row.folder), "") << row.url;
    // Nothing was created outside the data folder.
    EXPECT_FALSE(fs::exists(root_.parent_path() / "x"));
}

TEST_F(EnsureFolderForFileTest, FailsSoftlyWhenTheFolderCannotBeMade) {
    // A file stands where a folder must go.
    fs::create_directories(root_ / "cache");
    { std::ofstream(root_ / "cache" / "host") << "x"; }
    EXPECT_EQ(TextUtil::EnsureFolderForFile("https://host/a/b.png", "cache"), "");
}

} // namespace
} // namespace game
