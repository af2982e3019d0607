// Skins that come as bundles from an address, against a loopback server: the item's template is
// read from the downloaded bundle and kept for the next load, and a bundle without the item, a
// failed download or an address outside http(s) fails the load without a packaged stand-in.

#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/presentation/skins/CharacterResource.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

struct Host : engine::Component {
    ENGINE_COMPONENT(Host)
};

class CloudSkinItemTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        server.Route("/skins/sky.zip",
                     test::Response::Text(BundleBytes({{"chars/readme.txt", "not this"},
                                                       {"chars/Hero-Sky.json", R"({"name":"hero-sky"})"}})));
        server.Route("/skins/other.zip", test::Response::Text(BundleBytes({{"chars/rival.json", "{}"}})));
        server.Route("/skins/gone.zip", test::Response::Status(404));
    }
    void TearDown() override { OnlineTest::TearDown(); }
    // Loads the item as the skin selections do, on a routine host, until it ends.
    SkinObjectLoad Load(const CharacterResource& item) {
        SkinObjectLoad out;
        auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
        host->StartCoroutine(item.LoadAsset(out));
        EXPECT_TRUE(FramesUntil([&] { return out.object || out.failed; }, std::chrono::seconds(5)));
        return out;
    }
    static CharacterResource Item(std::string url) {
        CharacterResource item;
        item.id = "hero-sky";
        item.cloudAssetUrl = std::move(url);
        return item;
    }
    test::HttpTestServer server;
};

TEST_F(CloudSkinItemTest, TheItemComesFromItsBundleWhichIsKeptForNextTime) {
    const CharacterResource item = Item(server.Url("/skins/sky.zip"));
    EXPECT_FALSE(item.IsAssetAvailable());
    SkinObjectLoad first = Load(item);
    ASSERT_TRUE(first.object);
    EXPECT_EQ(first.object->root()->name, "hero-sky");
    EXPECT_TRUE(item.IsAssetAvailable());

    const std::size_t requests = server.Requests().size();
    EXPECT_TRUE(Load(item).object);
    EXPECT_EQ(server.Requests().size(), requests) << "a fresh copy is not downloaded again";

    item.DeleteDownloadedFile();
    EXPECT_FALSE(item.IsAssetAvailable());
}

TEST_F(CloudSkinItemTest, NoMatchingEntryOrNoDownloadFailsWithoutAPackagedStandIn) {
    for (const std::string& url :
         {server.Url("/skins/other.zip"), server.Url("/skins/gone.zip"), std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(url);
        SkinObjectLoad out = Load(Item(url));
        EXPECT_TRUE(out.failed);
        EXPECT_FALSE(out.object);
    }
}

} // namespace
