// Bundles: what a zip may hold, mounting for resource loads, and the registry's open-once and
// scene-unload rules.
#include "OnlineTestSupport.h"
#include "engine/res/ContentBundle.h"
#include "engine/res/Resources.h"
#include "game/online/delivery/AssetBundleCenter.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace {
using namespace game;
namespace fs = std::filesystem;

// Checks content bundles from the zip file up to the registry that tracks them. Write packs
// entries into a zip under the test's directory, AssetBundleCenter opens it and keeps a record,
// and Resources then finds the entries until the bundle is unloaded. Unloading happens directly or
// through scene events, whose order decides when a record is dropped.
class BundleRegistryTest : public onlinetest::OnlineTest {
protected:
    std::string Write(const std::string& name, const std::vector<engine::res::BundleEntry>& entries) {
        const fs::path file = dir / "bundles" / name;
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(engine::res::WriteContentBundle(file, entries));
        return file.string();
    }
};

TEST(ContentBundleNames, OnlyPlainRelativeNames) {
    for (const char* ok : {"maps/a.json", "MusicData/a_Inst.ogg", "x"})
        EXPECT_TRUE(engine::res::ContentBundle::IsSafeEntryName(ok)) << ok;
    for (const char* bad : {"", "../a", "a/../../b", "/etc/x", "a//b", "a/./b", "a\\b", "a b", "a/"})
        EXPECT_FALSE(engine::res::ContentBundle::IsSafeEntryName(bad)) << bad;
}

TEST_F(BundleRegistryTest, AClimbingEntryFailsTheWholeOpen) {
    const fs::path file = dir / "evil.zip";
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    // libzip does not copy this buffer and reads it during zip_close, so it has to live until
    // then.
    static const char body[] = "x";
    zip_file_add(z, "maps/ok.json", zip_source_buffer(z, body, 1, 0), 0);
    zip_file_add(z, "../../escaped.txt", zip_source_buffer(z, body, 1, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    EXPECT_EQ(engine::res::ContentBundle::Open(file, dir / "mount"), nullptr);
    // From dir/mount, two steps up lead to the parent of dir, which is where this entry would
    // land.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escaped.txt"));
    // The valid entry comes first in the zip, yet it must not be unpacked either.
    EXPECT_FALSE(fs::exists(dir / "mount" / "maps" / "ok.json"));
}

TEST_F(BundleRegistryTest, AMountedBundleServesResourcesUntilUnloaded) {
    const std::string path = Write("b.zip", {{"notes/online-test-asset.txt", "from the bundle"}});
    auto bundle = AssetBundleCenter::Instance()->LoadLocalAssetBundle(path, false);
    ASSERT_TRUE(bundle);
    // The asset is asked for without its .txt extension.
    auto text = engine::res::Resources::Load<engine::res::TextAsset>("notes/online-test-asset");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "from the bundle");
    // Lets go of the loaded text, so the load after the unload has to look it up afresh.
    text.reset();
    bundle->Unload(true);
    EXPECT_FALSE(engine::res::Resources::Load<engine::res::TextAsset>("notes/online-test-asset"));
}

TEST_F(BundleRegistryTest, OneFileIsOpenedOnceWhileLoaded) {
    auto* center = AssetBundleCenter::Instance();
    const std::string path = Write("b.zip", {{"a.txt", "a"}});
    auto first = center->LoadLocalAssetBundle(path, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(center->LoadLocalAssetBundle(path, false), first);
    EXPECT_EQ(center->bundleRecords().size(), 1u);
    first->Unload(false);
    auto again = center->LoadLocalAssetBundle(path, false);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    // The reopened bundle takes the place of the unloaded one's record instead of adding a second.
    EXPECT_EQ(center->bundleRecords().size(), 1u);
    EXPECT_EQ(center->LoadLocalAssetBundle((dir / "missing.zip").string(), false), nullptr);
    EXPECT_EQ(center->LoadLocalAssetBundle("/etc/hostname", false), nullptr);
    // Failed opens leave no record behind.
    EXPECT_EQ(center->bundleRecords().size(), 1u);
}

TEST_F(BundleRegistryTest, ABundleGoesWithTheSecondUnloadOfItsSceneUnlessKept) {
    auto* center = AssetBundleCenter::Instance();
    auto dropped = center->LoadLocalAssetBundle(Write("d.zip", {{"a.txt", "a"}}), false);
    auto kept = center->LoadLocalAssetBundle(Write("k.zip", {{"a.txt", "a"}}), true);
    ASSERT_TRUE(dropped && kept);
    const std::string scene = center->bundleRecords().front().sceneName;
    center->OnSceneUnloaded(scene); // leaving the scene it was opened in
    EXPECT_TRUE(dropped->IsLoaded());
    center->OnSceneLoaded(scene + "x"); // names match exactly when a scene loads
    center->OnSceneUnloaded(scene);
    EXPECT_TRUE(dropped->IsLoaded());
    // Only a load under the exact name counts towards the drop, so the unload after this one ends
    // the bundle while the one before did not.
    center->OnSceneLoaded(scene);
    std::string upper = scene;
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    center->OnSceneUnloaded(upper); // and ignoring case when it unloads
    EXPECT_FALSE(dropped->IsLoaded());
    EXPECT_TRUE(kept->IsLoaded());
    EXPECT_EQ(center->bundleRecords().size(), 1u);
}

} // namespace
