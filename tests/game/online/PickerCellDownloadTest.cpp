// A picker row whose item comes as a download, against a loopback server: the row offers the
// download only while the item is not on the device, shows the share done while it downloads,
// queues one download however often it is pressed, and says so when the download failed.
#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/skins/CloudAssetLoader.h"
#include "game/selection/CharacterSelect.h"
#include "game/selection/CharacterSelectCell.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace game;

class PickerCellDownloadTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = 1;
        // Pictures do not shrink in a zip: noise keeps the bundle large enough to arrive in pieces.
        std::string noise(96 * 1024, '\0');
        std::mt19937 random(7);
        for (char& c : noise) c = static_cast<char>(random());
        server.Route("/skins/sky.zip",
                     onlinetest::Chunked(BundleBytes({{"chars/hero-sky.json", R"({"name":"hero-sky"})"},
                                                      {"sprites/characters/hero_sky.png", noise}}),
                                         8 * 1024, std::chrono::milliseconds(15)));
        server.Route("/skins/gone.zip", test::Response::Status(404));
        manager = engine::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
        list = engine::GameObject::Create("ListIconCharacter")->AddComponent<CharacterSelect>();
        engine::GameObject* row = engine::GameObject::Create("Row");
        cell = row->AddComponent<CharacterSelectCell>();
        cell->downloadButton = engine::GameObject::Create("DownloadButton", row->transform());
        cell->downloadCaption = cell->downloadButton->AddComponent<engine::ui::Text>();
        cell->downloadLoading = engine::GameObject::Create("Loading", cell->downloadButton->transform());
        cell->downloadProgress = cell->downloadLoading->AddComponent<engine::ui::Text>();
    }
    void TearDown() override { OnlineTest::TearDown(); }
    void ShowItem(std::string url, std::string id = "hero-sky") {
        auto resource = std::make_shared<CharacterResource>();
        resource->id = std::move(id);
        resource->cloudAssetUrl = std::move(url);
        PickerItem item;
        item.characterModel = resource->id;
        item.resource = resource;
        list->cells = {item};
        cell->Show(*list, 0);
    }
    bool Offered() const { return cell->downloadButton->activeSelf(); }
    bool Loading() const { return cell->downloadLoading->activeSelf(); }
    std::size_t RequestsFor(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }

    test::HttpTestServer server;
    DownloadManager* manager = nullptr;
    CharacterSelect* list = nullptr;
    CharacterSelectCell* cell = nullptr;
};

TEST_F(PickerCellDownloadTest, OnePressDownloadsOnceWithItsProgressAndTheButtonGoesOnceItIsHere) {
    ShowItem(server.Url("/skins/sky.zip"));
    ASSERT_TRUE(Offered());
    EXPECT_FALSE(Loading());

    cell->OnClickDownloadButton();
    cell->OnClickDownloadButton();
    cell->Show(*list, 0); // a recycled row showing the item again finds it queued
    cell->OnClickDownloadButton();
    EXPECT_EQ(manager->QueueLength(), 1u);
    EXPECT_TRUE(Loading());

    std::vector<std::string> shown;
    ASSERT_TRUE(FramesUntil([&] {
        const std::string text = cell->downloadProgress->text();
        if (Loading() && text.ends_with('%') && (shown.empty() || shown.back() != text))
            shown.push_back(text);
        return !Offered();
    }));
    EXPECT_EQ(RequestsFor("/skins/sky.zip"), 1u);
    EXPECT_TRUE(list->cells[0].resource->IsAssetAvailable());
    EXPECT_FALSE(list->cells[0].downloadFailed);
    const bool between = std::any_of(shown.begin(), shown.end(), [](const std::string& s) {
        return s != "0%" && s != "100%" && s.ends_with('%');
    });
    EXPECT_TRUE(between) << "the share done shows while it downloads";
    // The share never goes back, and the body in place reads 100 %.
    std::string trail;
    for (const std::string& s : shown) trail += s + " ";
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(std::stoi(shown[i]), std::stoi(shown[i - 1])) << trail;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100%") << trail;

    // Kept: the next showing offers nothing and downloads nothing.
    ShowItem(server.Url("/skins/sky.zip"));
    EXPECT_FALSE(Offered());
    EXPECT_EQ(RequestsFor("/skins/sky.zip"), 1u);
}

TEST_F(PickerCellDownloadTest, AFailedDownloadLeavesTheButtonSayingSoAndNothingIsOfferedWithoutTheSwitch) {
    ShowItem(server.Url("/skins/gone.zip"));
    cell->OnClickDownloadButton();
    ASSERT_TRUE(FramesUntil([&] { return manager->QueueLength() == 0; }));
    Frames(1);
    EXPECT_TRUE(Offered());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(cell->downloadCaption->text(), "OFFLINE");
    EXPECT_TRUE(list->cells[0].downloadFailed);

    // Pressed again, it tries again (and says so no more while it does).
    cell->OnClickDownloadButton();
    EXPECT_EQ(cell->downloadCaption->text(), "GET");
    ASSERT_TRUE(FramesUntil([&] { return manager->QueueLength() == 0; }));

    // No server at all: the same state, nothing breaks.
    ShowItem("http://127.0.0.1:1/skins/none.zip", "hero-none");
    cell->OnClickDownloadButton();
    ASSERT_TRUE(FramesUntil([&] { return manager->QueueLength() == 0; }));
    Frames(1);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(cell->downloadCaption->text(), "OFFLINE");

    GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = 0;
    ShowItem(server.Url("/skins/sky.zip"));
    EXPECT_FALSE(Offered());
}

} // namespace
