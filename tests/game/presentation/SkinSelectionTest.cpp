#include "engine/res/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "engine/store/PreferenceStore.h"
#include "game/presentation/skins/CloudAssetLoader.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "support/EngineFixture.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace game {
namespace {

// A download source that answers every load with one text (or fails without one) and records
// what it was asked for.
class FakeDownloads : public ISkinObjectSource {
public:
    std::optional<std::string> answer;
    std::vector<std::string> asked;
    bool IsAvailable(const std::string&, const std::string&) const override { return false; }
    engine::Routine Load(std::string url, std::string name, SkinLoad& out) override {
        asked.push_back(url + " " + name);
        co_await engine::NextFrame{};
        if (answer) out.json = answer;
    }
    void Delete(const std::string&) override {}
};

class SkinSelectionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        base_ = std::filesystem::temp_directory_path() /
                ("ostrebay-skins-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(base_);
        engine::store::DataFolder::SetRoot(base_);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(base_ / "prefs.db"));
        CloudAssetLoader::SetDownloadSource(downloads);
    }
    void TearDown() override {
        CloudAssetLoader::SetDownloadSource(nullptr);
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        engine::res::Resources::Clear();
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    static engine::store::PreferenceStore& Prefs() { return engine::store::PreferenceStore::Default(); }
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
    std::shared_ptr<FakeDownloads> downloads = std::make_shared<FakeDownloads>();
    std::filesystem::path base_;
};

TEST_F(SkinSelectionTest, RolesReadTheirInUseIdExactly) {
    SelectedCharacterResource* s = SelectedCharacterResource::Instance();
    EXPECT_EQ(s->Hero()->Resource().Id(), "default-hero") << "nothing stored: the default";
    Prefs().SetString("InUseCharacter", "Hero-Night");
    EXPECT_EQ(s->Hero()->Resource().Id(), "default-hero") << "the choice is cached until emptied";
    s->SetHero(nullptr);
    EXPECT_EQ(s->Hero()->Resource().Id(), "") << "another letter case matches nothing: an empty resource";
    SkinObjectLoad load;
    engine::Routine r = s->Hero()->LoadCharacterCor(load);
    while (r.Step()) {
    }
    EXPECT_TRUE(load.failed);
    EXPECT_EQ(s->GetCollection("no such collection"), nullptr) << "logged, not raised";
    ASSERT_NE(s->GetCollection("heroes"), nullptr);
}

TEST_F(SkinSelectionTest, RandomSelectNeverDrawsTheFirstAndWrapsTheIndex) {
    SelectedCharacterResource* s = SelectedCharacterResource::Instance();
    s->heroes = Collection({"first", "second", "third"});
    EXPECT_TRUE(s->RandomHeroSelect(5));
    EXPECT_EQ(Prefs().GetString("InUseCharacter"), "third");
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(s->RandomHeroSelect(-1));
        EXPECT_NE(Prefs().GetString("InUseCharacter"), "first");
    }
    s->opponents = Collection({"only"});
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
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "b", "c", "Default-y"}));
}

TEST_F(SkinSelectionTest, ADownloadedCollectionReplacesTheHeldOneOnlyWhenUsable) {
    SelectedHealthBarResource* s = SelectedHealthBarResource::Instance();
    auto held = std::make_shared<HealthBarCollection>();
    held->_cloudAssetUrl = "asset://bars";
    held->collection.push_back(Item("held"));
    auto run = [&] {
        s->LoadCollection();
        Frames(3);
    };
    struct Case {
        std::optional<std::string> answer;
        const char* kept;
    } cases[] = {{std::nullopt, "held"},
                 {R"({"collection": []})", "held"},
                 {"not json", "held"},
                 {R"({"collection": [{"id": "remote"}]})", "remote"}};
    for (const Case& c : cases) {
        s->collection = held;
        downloads->answer = c.answer;
        run();
        ASSERT_TRUE(s->Collection());
        ASSERT_FALSE(s->Collection()->collection.empty());
        EXPECT_EQ(s->Collection()->collection.front().id, c.kept) << c.answer.value_or("(failed)");
    }
    EXPECT_EQ(downloads->asked.back(), "asset://bars healthbarresourcecollection");
    Prefs().SetString("HEACU", "remote://bars");
    run();
    EXPECT_EQ(downloads->asked.back(), "remote://bars healthbarresourcecollection") << "the remote URL wins";
}

TEST_F(SkinSelectionTest, ADownloadedCharacterRootReplacesOnlyTheRolesItLists) {
    SelectedCharacterResource* s = SelectedCharacterResource::Instance();
    s->Hero(); // cached before the download: it stays
    const auto partners = s->partners;
    Prefs().SetString("CHACU", "remote://characters");
    downloads->answer = R"({"heroes": {"name": "heroes", "characterResources": [{"id": "cloud-hero"}]}})";
    engine::Routine r = s->LoadResourceManagerCor();
    while (r.Step()) Frames(1);
    EXPECT_EQ(downloads->asked.back(), "remote://characters resourceManager");
    ASSERT_EQ(s->heroes->characterResources.size(), 1u);
    EXPECT_EQ(s->heroes->characterResources.front().id, "cloud-hero");
    EXPECT_EQ(s->partners, partners) << "a role the root leaves empty keeps its collection";
    EXPECT_EQ(s->Hero()->Resource().Id(), "default-hero");
}

TEST_F(SkinSelectionTest, AnItemComesFromItsAssetPackElseFromThePackagedTemplates) {
    const auto packs = base_ / CloudAssetLoader::ASSET_PACK_FOLDER;
    std::filesystem::create_directories(packs / "packed-skin");
    ASSERT_TRUE(
        engine::store::WriteFileAtomic(packs / "packed-skin" / "bundle.json",
                                       R"({"name": "packed", "components": [{"type": "Character"}]})"));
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
    EXPECT_EQ(out.object->root()->name, "packed");

    CharacterResource climbing = Item("../escape");
    climbing.assetBundleFilePath = "bundle";
    EXPECT_FALSE(climbing.IsAssetAvailable()) << "a pack path that leaves the folder is refused";
    EXPECT_TRUE(load(climbing).failed);

    CharacterResource packaged = Item("hero-night"); // in no pack: the packaged template
    packaged.assetBundleFilePath = "bundle";
    EXPECT_TRUE(packaged.IsAssetAvailable());
    EXPECT_TRUE(load(packaged).object);
    CharacterResource nowhere = Item("no-such-skin");
    EXPECT_FALSE(nowhere.IsAssetAvailable()) << "asked of the packaged resources";
    EXPECT_TRUE(load(nowhere).failed);
}

} // namespace
} // namespace game
