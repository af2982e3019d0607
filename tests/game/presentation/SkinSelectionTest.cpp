/*
 * Checks how a chosen skin is read from the preferences, drawn at random, offered for unlocking
 * and loaded. Each test gets an empty data folder and preference store, so an id it stores is the
 * only choice there is. Loading is a routine that has to be stepped to its end before its result
 * object is read. The pack folder and the pack switch are process-wide, so the fixture resets them
 * after each test.
 */
#include "engine/res/ContentBundleWriter.h"
#include "engine/res/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "engine/store/PreferenceStore.h"
#include "game/online/delivery/AssetPackService.h"
#include "game/online/delivery/ObjectSources.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "support/EngineFixture.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace game {
namespace {

class SkinSelectionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        // The process id separates parallel runs and the counter separates tests within one
        // process.
        base_ = std::filesystem::temp_directory_path() /
                ("ostrebay-skins-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(base_);
        engine::store::DataFolder::SetRoot(base_);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(base_ / "prefs.db"));
    }
    void TearDown() override {
        // These are global settings that one test changes; left alone, they would send later loads
        // to a folder that is about to be deleted.
        AssetPackService::Instance().Reset();
        AssetPackSourceConfig::ASSET_PACK_SOURCE_ENABLE = 0;
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        engine::res::Resources::Clear();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed delete does not fail the
        // test.
        std::filesystem::remove_all(base_, ec);
    }
    static engine::store::PreferenceStore& Prefs() { return engine::store::PreferenceStore::Default(); }
    // Fills in nothing but the id, so the item names no asset pack until a test sets one.
    static CharacterResource Item(const std::string& id) {
        CharacterResource r;
        r.id = id;
        return r;
    }
    static std::shared_ptr<CharacterResourceCollection> Collection(std::vector<std::string> ids) {
        auto c = std::make_shared<CharacterResourceCollection>();
        for (auto& id : ids) c->characterResources.push_back(Item(id));
        return c;
    }
    std::filesystem::path base_;
};

TEST_F(SkinSelectionTest, RolesReadTheirInUseIdExactly) {
    SelectedCharacterResource* s = SelectedCharacterResource::Instance();
    EXPECT_EQ(s->Hero()->Resource().Id(), "default-hero") << "nothing stored: the default";
    Prefs().SetString("InUseCharacter", "Hero-Night");
    EXPECT_EQ(s->Hero()->Resource().Id(), "default-hero") << "the choice is cached until emptied";
    // Setting null drops the cached choice, and the next Hero() call reads the preference again.
    s->SetHero(nullptr);
    EXPECT_EQ(s->Hero()->Resource().Id(), "") << "another letter case matches nothing: an empty resource";
    SkinObjectLoad load;
    engine::Routine r = s->Hero()->LoadCharacterCor(load);
    // The load is driven by hand, and the failure is reported in the result, not by an exception.
    while (r.Step()) {
    }
    EXPECT_TRUE(load.failed);
    EXPECT_EQ(s->GetCollection("no such collection"), nullptr) << "logged, not raised";
    ASSERT_NE(s->GetCollection("heroes"), nullptr);
}

TEST_F(SkinSelectionTest, RandomSelectNeverDrawsTheFirstAndWrapsTheIndex) {
    SelectedCharacterResource* s = SelectedCharacterResource::Instance();
    s->heroes = Collection({"first", "second", "third"});
    // Index 5 in a list of three lands on the third item, as 5 % 3 = 2.
    EXPECT_TRUE(s->RandomHeroSelect(5));
    EXPECT_EQ(Prefs().GetString("InUseCharacter"), "third");
    // -1 asks for a random draw. If the first item took part evenly, 30 draws would miss it only
    // about once in 190,000 runs.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(s->RandomHeroSelect(-1));
        EXPECT_NE(Prefs().GetString("InUseCharacter"), "first");
    }
    s->opponents = Collection({"only"});
    // With the first item barred, a list of one has nothing to draw: the call returns false and
    // stores no choice.
    EXPECT_FALSE(s->RandomOPSelect(-1));
    EXPECT_EQ(Prefs().GetString("OP-InUseCharacter", "none"), "none");
}

TEST_F(SkinSelectionTest, UnlockFlagsAboveZeroUnlock) {
    auto c = Collection({"a", "b", "c", "d", "skin-default-x", "Default-y"});
    Prefs().SetInt("PARTNER-UnlockCharacterb", 0);
    Prefs().SetInt("PARTNER-UnlockCharacterc", -3);
    Prefs().SetInt("PARTNER-UnlockCharacterd", 1);
    std::vector<std::string> offered;
    for (const CharacterResource* r : c->GetLockedAdUnlockables("PARTNER-")) offered.push_back(r->id);
    // An absent flag, 0 and -3 all leave an item locked, and only d with 1 is unlocked.
    // skin-default-x is left out though it has no flag, while Default-y stays, so that match
    // depends on letter case.
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "b", "c", "Default-y"}));
}

// Through the object loader: an item named in an asset pack comes from the pack (the switch on),
// else from the packaged templates under its folder.
TEST_F(SkinSelectionTest, AnItemComesFromItsAssetPackElseFromThePackagedTemplates) {
    const auto packs = base_ / "packs";
    std::filesystem::create_directories(packs);
    engine::res::WriteContentBundle(
        packs / "bundle.zip",
        {{"skins/packed-skin.json", R"({"name": "packed", "components": [{"type": "Character"}]})"}});
    AssetPackService::Instance().SetFolder(packs.string());
    AssetPackSourceConfig::ASSET_PACK_SOURCE_ENABLE = 1;
    // Steps the load to its end with one frame after each step, so work that needs the engine to
    // run can finish. The item is a copy that outlives the routine using it.
    auto load = [this](CharacterResource item) {
        SkinObjectLoad out;
        engine::Routine r = item.LoadAsset(out);
        while (r.Step()) Frames(1);
        return out;
    };
    CharacterResource packed = Item("packed-skin");
    packed.assetBundleFilePath = "bundle";
    EXPECT_TRUE(packed.IsAssetAvailable());
    SkinObjectLoad out = load(packed);
    ASSERT_TRUE(out.object);
    // The name comes from the JSON in the pack, not from the item's id, which proves where the
    // object was built from.
    EXPECT_EQ(out.object->root()->name, "packed");

    CharacterResource climbing = Item("packed-skin");
    // This path leads back to the very same bundle, so it is refused for its form and not because
    // the file is absent.
    climbing.assetBundleFilePath = "../packs/bundle";
    EXPECT_FALSE(climbing.IsAssetAvailable()) << "a pack name that leaves the folder is refused";
    EXPECT_TRUE(load(climbing).failed);

    CharacterResource packaged = Item("hero-night"); // in no pack: the packaged template
    packaged.assetBundleFilePath = "bundle";
    EXPECT_TRUE(packaged.IsAssetAvailable());
    EXPECT_TRUE(load(packaged).object);
    CharacterResource nowhere = Item("no-such-skin");
    EXPECT_FALSE(nowhere.IsAssetAvailable()) << "asked of the packaged resources";
    EXPECT_TRUE(load(nowhere).failed);

    AssetPackSourceConfig::ASSET_PACK_SOURCE_ENABLE = 0;
    // The same item was available a moment ago, so the switch is read on each call. With packs
    // off, only a packaged template could serve it, and there is none for this id.
    EXPECT_FALSE(packed.IsAssetAvailable()) << "the packs are off by default";
    EXPECT_TRUE(load(packed).failed);
}

} // namespace
} // namespace game
