// A skin collection replaced by its downloaded copy, against a loopback server: a readable copy
// with items is handed over; an empty, unreadable or missing one is refused and nothing replaces
// the collection held.
#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/presentation/skins/CharacterResource.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/presentation/skins/SkinCollectionLoad.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

// Adds no behaviour of its own. It exists because a coroutine needs a component on a game object
// to run on.
struct Host : engine::Component {
    ENGINE_COMPONENT(Host)
};

class DownloadedCollectionTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override { OnlineTest::SetUp(); }
    void TearDown() override { OnlineTest::TearDown(); }
    test::HttpTestServer server;
};

TEST_F(DownloadedCollectionTest, OnlyAReadableCopyWithItemsReplacesTheHeldOne) {
    // Each case is the text of the one entry in its bundle, and taken says whether the callback
    // should receive a collection. The broken text stops in the middle of a key, while the list is
    // valid JSON whose root is an array instead of an object.
    const struct {
        const char* path;
        std::string entry;
        bool taken;
    } cases[] = {
        {"/good.bundle", R"({"heroes": {"name": "heroes", "characterResources": [{"id": "hero-sky"}]}})",
         true},
        {"/empty.bundle", R"({"heroes": {"name": "heroes", "characterResources": []}})", false},
        {"/nothing.bundle", "{}", false},
        {"/broken.bundle", R"({"heroes": {"characterRes)", false},
        {"/list.bundle", "[1, 2]", false},
    };
    // All these bundles open and hold the same entry name, so a refusal can only come from the
    // entry's text.
    for (const auto& c : cases)
        server.Route(c.path, test::Response::Text(BundleBytes({{"ResourceManager.asset.json", c.entry}})));
    server.Route("/gone.bundle", test::Response::Status(404));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    // Runs one download to its end and returns what the callback received, or null when the copy
    // was refused.
    auto run = [&](const std::string& path) {
        std::shared_ptr<ResourceManager> taken;
        bool ended = false;
        // The address is taken by value because the coroutine goes on after the statement that
        // starts it. The other two parameters refer to locals of run, which is why run waits for
        // the end before it returns.
        auto routine = [](std::string url, std::shared_ptr<ResourceManager>& out,
                          bool& done) -> engine::Routine {
            co_await DownloadCollection<ResourceManager>(
                "resourceManager", url,
                [&out](std::shared_ptr<ResourceManager> root) { out = std::move(root); });
            // Reached whether or not the callback was called, so a refused copy ends the wait as
            // promptly as a good one.
            done = true;
        };
        host->StartCoroutine(routine(server.Url(path), taken, ended));
        EXPECT_TRUE(FramesUntil([&] { return ended; }, std::chrono::seconds(5))) << path;
        return taken;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto taken = run(c.path);
        EXPECT_EQ(taken != nullptr, c.taken);
        if (taken) {
            EXPECT_EQ(taken->heroes.characterResources.front().id, "hero-sky");
        }
    }
    EXPECT_FALSE(run("/gone.bundle"));
}

// The selection's own load: the held collection's address, or the remote one when the
// configuration names it; only a usable copy replaces the held collection.
TEST_F(DownloadedCollectionTest, ASelectionTakesItsCollectionFromTheAddressInForceOnlyWhenUsable) {
    const char* entry = "HealthBarResourceCollection.asset.json";
    server.Route("/empty.zip", test::Response::Text(BundleBytes({{entry, R"({"collection": []})"}})));
    server.Route("/broken.zip", test::Response::Text(BundleBytes({{entry, "not json"}})));
    server.Route("/bars.zip",
                 test::Response::Text(BundleBytes({{entry, R"({"collection": [{"id": "remote"}]})"}})));
    server.Route("/remote.zip",
                 test::Response::Text(BundleBytes({{entry, R"({"collection": [{"id": "elsewhere"}]})"}})));
    SelectedHealthBarResource* s = SelectedHealthBarResource::Instance();
    // The one item's id tells afterwards which collection is in force: "held" means that nothing
    // replaced it.
    auto held = std::make_shared<HealthBarCollection>();
    held->collection.emplace_back();
    held->collection.back().id = "held";
    // Puts the held collection back before each load, so a replacement from one address does not
    // carry over to the next. Returns the first item's id, or empty text when there is no item.
    auto run = [&](const std::string& url) {
        held->_cloudAssetUrl = url;
        s->collection = held;
        s->LoadCollection();
        // A refused copy changes nothing to wait for: it is given the time a good one takes.
        FramesUntil([&] { return s->Collection() != held.get(); }, std::chrono::milliseconds(800));
        return s->Collection() && !s->Collection()->collection.empty()
                   ? s->Collection()->collection.front().id
                   : std::string();
    };
    // A failed download, an empty list and unreadable text all leave the held collection in place.
    // They run before the remote address is set below, since that would take over from the
    // addresses given here.
    for (const char* path : {"/gone.zip", "/empty.zip", "/broken.zip"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(run(server.Url(path)), "held");
    }
    EXPECT_EQ(run(server.Url("/bars.zip")), "remote");
    // From here on the stored preference overrides the address in the held collection, for every
    // later load in this test.
    engine::store::PreferenceStore::Default().SetString("HEACU", server.Url("/remote.zip"));
    EXPECT_EQ(run(server.Url("/bars.zip")), "elsewhere") << "the remote address wins";
    // The id alone shows which content won. The last request also shows that the content came from
    // the remote address during this load.
    EXPECT_EQ(server.Requests().back().path, "/remote.zip");
}

// A downloaded character root replaces only the roles it lists; a role it leaves empty keeps its
// collection, and the choice cached before the download stays.
TEST_F(DownloadedCollectionTest, ADownloadedCharacterRootReplacesOnlyTheRolesItLists) {
    server.Route("/characters.zip",
                 test::Response::Text(BundleBytes(
                     {{"ResourceManager.asset.json",
                       R"({"heroes": {"name": "heroes", "characterResources": [{"id": "cloud-hero"}]}})"}})));
    SelectedCharacterResource* s = SelectedCharacterResource::Instance();
    // Asking for the hero before the download makes the selection settle and cache its choice. The
    // last check depends on this call.
    s->Hero();
    // Kept for comparison: the downloaded root does not mention partners, so the same collection
    // has to be there afterwards.
    const auto partners = s->partners;
    engine::store::PreferenceStore::Default().SetString("CHACU", server.Url("/characters.zip"));
    engine::Routine r = s->LoadResourceManagerCor();
    // The routine is stepped by hand, one frame per step. The ten-second limit lets a stuck
    // download end in a failed check instead of a test that hangs.
    const auto start = std::chrono::steady_clock::now();
    while (r.Step() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) Frames(1);
    ASSERT_EQ(s->heroes->characterResources.size(), 1u);
    EXPECT_EQ(s->heroes->characterResources.front().id, "cloud-hero");
    EXPECT_EQ(s->partners, partners);
    // The heroes now hold only "cloud-hero", yet the earlier choice is still answered, because
    // replacing the collection does not reset it.
    EXPECT_EQ(s->Hero()->Resource().Id(), "default-hero");
}

TEST(CharacterResourceEnumerableTest, WalksTheListInOrderWithoutCopyingIt) {
    CharacterResourceCollection collection;
    // An empty collection gives equal begin and end, so a range loop over it runs zero times.
    EXPECT_TRUE(collection.Resources().begin() == collection.Resources().end());
    collection.characterResources = {{}, {}, {}};
    collection.characterResources[0].id = "a";
    collection.characterResources[2].id = "c";
    std::vector<const CharacterResource*> walked;
    for (const CharacterResource& r : collection.Resources()) walked.push_back(&r);
    ASSERT_EQ(walked.size(), 3u);
    // Addresses are compared and not ids, since a copied item would have the same id at another
    // address.
    for (std::size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(walked[i], &collection.characterResources[i]);
}

} // namespace
