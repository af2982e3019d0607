// A skin collection replaced by its downloaded copy, against a loopback server: a readable copy
// with items is handed over; an empty, unreadable or missing one is refused and nothing replaces
// the collection held.
#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/presentation/skins/BundleSkinSource.h"
#include "game/presentation/skins/CharacterResource.h"
#include "game/presentation/skins/CloudAssetLoader.h"
#include "game/presentation/skins/SkinCollectionLoad.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

struct Host : engine::Component {
    ENGINE_COMPONENT(Host)
};

class DownloadedCollectionTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        CloudAssetLoader::SetDownloadSource(std::make_shared<BundleSkinSource>());
    }
    void TearDown() override {
        CloudAssetLoader::SetDownloadSource(nullptr);
        OnlineTest::TearDown();
    }
    test::HttpTestServer server;
};

TEST_F(DownloadedCollectionTest, OnlyAReadableCopyWithItemsReplacesTheHeldOne) {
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
    for (const auto& c : cases)
        server.Route(c.path, test::Response::Text(BundleBytes({{"ResourceManager.asset.json", c.entry}})));
    server.Route("/gone.bundle", test::Response::Status(404));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    auto run = [&](const std::string& path) {
        std::shared_ptr<ResourceManager> taken;
        bool ended = false;
        auto routine = [](std::string url, std::shared_ptr<ResourceManager>& out,
                          bool& done) -> engine::Routine {
            co_await DownloadCollection<ResourceManager>(
                "resourceManager", url,
                [&out](std::shared_ptr<ResourceManager> root) { out = std::move(root); });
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

TEST(CharacterResourceEnumerableTest, WalksTheListInOrderWithoutCopyingIt) {
    CharacterResourceCollection collection;
    EXPECT_TRUE(collection.Resources().begin() == collection.Resources().end());
    collection.characterResources = {{}, {}, {}};
    collection.characterResources[0].id = "a";
    collection.characterResources[2].id = "c";
    std::vector<const CharacterResource*> walked;
    for (const CharacterResource& r : collection.Resources()) walked.push_back(&r);
    ASSERT_EQ(walked.size(), 3u);
    for (std::size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(walked[i], &collection.characterResources[i]);
}

} // namespace
