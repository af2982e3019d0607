// The picture and text cache and the home screen's house banners against a loopback server: what
// is saved for each answer, when a cached picture is reused, the order and paging of the banners,
// their view and click reports, and the force-update notice's version test.
#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Capture.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/AdsBannerStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/online/ads/CloudAdsBannerController.h"
#include "game/online/ads/ImageDownloader.h"
#include "game/online/backend/BackendSettings.h"

#include <SDL.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {
using namespace game;

// A 3 by 2 picture encoded by SDL in the given form ("png" or "bmp").
std::string PictureBytes(const std::string& form) {
    // The width of 3 is checked again after the loader has decoded the picture, so a change of
    // size here must be followed there.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    // Tests run side by side in separate processes: each encodes into a file of its own.
    const auto file = std::filesystem::temp_directory_path() /
                      ("house-banner-test-" + std::to_string(::getpid()) + "." + form);
    if (form == "png") {
        engine::gfx::Capture::SavePng(s, file.string());
    } else {
        SDL_SaveBMP(s, file.string().c_str());
    }
    // Both encoders have written the file by now, so the surface can go. The bytes are then read
    // back and the file removed, leaving nothing in the shared temporary folder.
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

// A missing file reads as empty text, so a check on how a saved file begins fails when nothing was
// written.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class HouseBannersTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // This flag and the backend settings are global and outlive the fixture. They are set for
        // each test and put back in TearDown, so tests later in the same process do not inherit
        // them.
        GameConfig::IS_CALL_API_REQUEST = 1;
        // Each test has a server of its own, so the base address has to be set anew every time.
        BackendSettings::Set({server.BaseUrl(), "shared-token-1", "supporter-token-2"});
        server.Route("/adsBanners/view", test::Response::Json(R"({"success":true})"));
        server.Route("/adsBanners/click", test::Response::Json(R"({"success":true})"));
        server.Route("/pic.png", onlinetest::Page(200, PictureBytes("png"), "image/png"));
    }
    void TearDown() override {
        GameConfig::IS_CALL_API_REQUEST = 0;
        BackendSettings::Set({});
        OnlineTest::TearDown();
    }
    // Counts exact paths only: a request to "/adsBanners/view" does not add to the count for
    // "/adsBanners". Each comparison adds 0 or 1.
    int CountOf(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }
    // The ids from the view reports in the order the server received them. A report without the
    // field gives empty text, so it still shows up in a comparison.
    std::vector<std::string> ViewedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : server.Requests())
            if (r.path == "/adsBanners/view")
                ids.push_back(nlohmann::json::parse(r.body).value("rawBannerIds", ""));
        return ids;
    }
    // Counts requests to all paths together, pictures and reports alike, so n has to include
    // everything the test has sent so far.
    bool WaitForRequests(std::size_t n) {
        return FramesUntil([&] { return server.Requests().size() >= n; }, std::chrono::seconds(5));
    }
    test::HttpTestServer server;
};

TEST_F(HouseBannersTest, DownloadSavesOnlyWhatItsTypeSays) {
    server.Route("/photo.bmp", onlinetest::Page(200, PictureBytes("bmp"), "image/bmp"));
    server.Route("/data.json", test::Response::Json(R"({"a":1})"));
    server.Route("/broken.png", onlinetest::Page(200, "not a picture", "image/png"));
    server.Route("/missing.png", test::Response::Status(404));
    struct Row {
        const char* path;
        const char* type;
        const char* saveAs;
        int callback;           // -1: no callback
        const char* savedStart; // nullptr: nothing written
    };
    // The type passed to the download decides what is done with the answer. The same JSON is kept
    // as "json" but refused as "xml", and a body that does not decode is refused as "image" even
    // though the server calls it a PNG.
    const Row rows[] = {
        {"/photo.bmp", "image", "a/photo.png", 1, "\x89PNG"}, // saved as PNG whatever it came as
        {"/data.json", "json", "/b.json", 1, R"({"a":1})"},   // as it came; a leading "/" is the folder
        {"/data.json", "xml", "c.json", 0, nullptr},
        {"/broken.png", "image", "d.png", 0, nullptr},
        {"/missing.png", "image", "e.png", -1, nullptr},
        {"/pic.png", "image", "../outside.png", 0, nullptr}, // the store refuses paths outside
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " as " + row.type);
        // Starts at the value that stands for no callback, so a row expecting silence compares
        // equal only if the callback did not run.
        int result = -1;
        bool done = false;
        ImageDownloader::download(
            server.Url(row.path), row.saveAs, row.type, [&](bool ok) { result = ok, done = true; }, 0);
        // The row for the missing picture expects no callback, so it uses up the full two seconds.
        // The other rows end as soon as they are answered.
        const bool settled = FramesUntil([&] { return done; }, std::chrono::seconds(2));
        EXPECT_EQ(settled, row.callback >= 0);
        EXPECT_EQ(result, row.callback);
        // Joining a folder with an absolute path would discard the folder. relative_path removes
        // the leading "/" first, so "/b.json" is looked for as b.json inside the data folder.
        const auto file = dir / std::filesystem::path(row.saveAs).relative_path();
        if (row.savedStart) {
            EXPECT_TRUE(FileText(file).starts_with(row.savedStart));
        } else {
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "outside.png"));
    EXPECT_TRUE(ImageDownloader::isFileExist("/b.json"));
    // Saved as "/b.json" and read as "b.json": both forms name the same file.
    EXPECT_EQ(ImageDownloader::loadText("b.json"), R"({"a":1})");
    // A missing text reads as empty, so a caller cannot tell it from an empty file without asking
    // isFileExist.
    EXPECT_EQ(ImageDownloader::loadText("none.json"), "");
    EXPECT_TRUE(ImageDownloader::loadSprite("a/photo.png"));
    // The file exists but holds JSON, so no sprite comes of it.
    EXPECT_FALSE(ImageDownloader::loadSprite("b.json"));
}

TEST_F(HouseBannersTest, DownloadWithoutCallbackKeepsAFileThatExists) {
    ASSERT_TRUE(ImageDownloader::writeText("kept.json", "old"));
    ImageDownloader::download(server.Url("/pic.png"), "kept.json", "json");
    ImageDownloader::download(server.Url("/pic.png"), "new.png", "image");
    // The new picture's arrival marks that downloads have had time to finish. Without such a sign
    // the check on the old file could pass just because nothing had happened yet.
    ASSERT_TRUE(
        FramesUntil([&] { return ImageDownloader::isFileExist("new.png"); }, std::chrono::seconds(5)));
    // A few more frames give a late write to kept.json the chance to show itself.
    Frames(3);
    EXPECT_EQ(ImageDownloader::loadText("kept.json"), "old");
}

TEST_F(HouseBannersTest, ImageLoaderReusesAFreshCopyAndNeverKeepsABadAnswer) {
    // Status and content type both claim a picture, so only decoding the body can reveal the bad
    // answer.
    server.Route("/broken.png", onlinetest::Page(200, "<html>oops</html>", "image/png"));
    auto* go = engine::GameObject::Create("Icon");
    auto* loader = go->AddComponent<ImageLoader>();
    // The loader puts the sprite into this image, so it has to be set before the first load.
    loader->rawImage = engine::Ref<engine::ui::Image>(go->AddComponent<engine::ui::Image>());
    const std::string copy = (dir / "cache/icon.png").string();

    loader->LoadFromUrl(server.Url("/pic.png"), copy, 72);
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(copy); }, std::chrono::seconds(5)));
    EXPECT_TRUE(go->activeSelf());
    // The texture has the width of the encoded test picture, so the sprite really holds the
    // downloaded pixels.
    EXPECT_EQ(loader->rawImage->sprite.texture->width(), 3);
    EXPECT_EQ(CountOf("/pic.png"), 1);

    // Cleared so that a sprite seen after the next load can only have come from that load.
    loader->rawImage->sprite = {};
    loader->LoadFromUrl(server.Url("/pic.png"), copy, 72); // fresh copy: read from the folder
    Frames(2);
    EXPECT_TRUE(loader->rawImage->sprite);
    EXPECT_EQ(CountOf("/pic.png"), 1);

    loader->LoadFromUrl(server.Url("/pic.png"), copy, 0); // below 1 hour: always downloads
    // The copy is still on disk and fresh, so a second request can only be due to the age limit of
    // 0.
    ASSERT_TRUE(FramesUntil([&] { return CountOf("/pic.png") == 2; }, std::chrono::seconds(5)));

    const std::string badCopy = (dir / "cache/bad.png").string();
    loader->LoadFromUrl(server.Url("/broken.png"), badCopy, 72);
    // A picture that cannot be decoded hides the whole object, and the bad bytes are not stored,
    // so the next load does not find them as a fresh copy.
    ASSERT_TRUE(FramesUntil([&] { return !go->activeSelf(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(std::filesystem::exists(badCopy));

    // The earlier copy is removed first, so the last check can tell that an empty address does not
    // write one.
    std::filesystem::remove_all(dir / "cache");
    loader->LoadFromUrl("", copy, 72);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST(HouseBannerText, UnescapesKnownSequencesAndKeepsTheRest) {
    const std::pair<const char*, const char*> rows[] = {
        {R"(one\ntwo)", "one\ntwo"},
        {R"(tab\tq\"x\" back\\ slash\/)", "tab\tq\"x\" back\\ slash/"},
        {R"(caf\u00e9 \ud83c\udfb5)", "caf\xC3\xA9 \xF0\x9F\x8E\xB5"},
        {R"(bad \q \u12 \uzzzz \ud83c alone)", R"(bad \q \u12 \uzzzz \ud83c alone)"},
        {"trailing \\", "trailing \\"},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(UnescapeBannerText(in), out) << in;
}

TEST(HouseBannerText, VersionsCompareAsDottedNumbers) {
    struct Row {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts compare as numbers, so 10 is above 9, and a missing part counts as zero, which makes
    // "1.2" equal to "1.2.0". Texts that are not dotted numbers have results too: "1.2.beta" and
    // the empty text rank above the other side, while two identical texts are equal.
    const Row rows[] = {
        {"1.10.0", "1.9.0", 1}, {"1.2.0", "1.2.0", 0},    {"1.2", "1.2.0", 0}, {"1.1.0", "1.2.0", -1},
        {"2", "1.99.99", 1},    {"1.2.beta", "1.2.0", 1}, {"x", "x", 0},       {"", "1.0", 1},
    };
    for (const Row& r : rows) {
        const int c = CompareVersions(r.a, r.b);
        // Reduces the result to -1, 0 or 1, since only its sign is compared and not its size.
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.a << " vs " << r.b;
    }
}

TEST(HouseBannerText, OnlyPlainIdsNameACacheFolder) {
    for (const char* ok : {"house-1", "b_2.v3"}) EXPECT_EQ(CloudAdsBanner::SafeFolderName(ok), ok);
    // The empty answer means that the id gets no folder. "." and ".." use only characters that
    // good ids may contain, but would name the folder itself or its parent, so they are refused as
    // whole names.
    for (const char* bad : {"", "..", ".", "a/b", "../x", "a\\b", "id with space"})
        EXPECT_EQ(CloudAdsBanner::SafeFolderName(bad), "") << bad;
}

TEST_F(HouseBannersTest, ForceUpdateShowsOnlyForANewerVersionOfThisApp) {
    const std::string app(GameConfig::APPLICATION_ID);
    // The running version is global and the loop overwrites it. The loop uses only EXPECT checks,
    // so a failing row still lets the test reach the line that restores it.
    const std::string saved = GameConfig::GAME_VERSION;
    struct Row {
        std::string package, entry, running;
        bool shows;
    };
    const Row rows[] = {
        {app, "1.2.0", "1.2.0", false},
        {app, "1.3.0", "1.2.0", true},
        {app, "1.10.0", "1.9.0", true},
        {app, "1.1.0", "1.2.0", false}, // never asks a newer app to go back
        {"com.other.game", "9.0.0", "1.2.0", false},
    };
    for (const Row& r : rows) {
        GameConfig::GAME_VERSION = r.running;
        ForceUpdateInfo info;
        info.PackageId = r.package;
        info.GameVersion = r.entry;
        // Both conditions have to hold: the package is this app and the entry is above the running
        // version. "9.0.0" for another package therefore shows nothing.
        EXPECT_EQ(info.NeedsUpdate(), r.shows) << r.package << " " << r.entry << " on " << r.running;
    }
    GameConfig::GAME_VERSION = saved;
}

CloudAdsBannerCollection List(std::initializer_list<RawCloudAdsBanner> banners) {
    CloudAdsBannerCollection c;
    c.banners = banners;
    return c;
}

RawCloudAdsBanner Raw(std::string id, std::string kind) {
    RawCloudAdsBanner r;
    r.id = std::move(id);
    r.adsId = std::move(kind);
    r.text = "t";
    return r;
}

TEST_F(HouseBannersTest, TappedBannersMoveBehindAndForceUpdateTapsLeaveItInPlace) {
    const auto list = List({Raw("h1", "home-banner"), Raw("s1", "support"), Raw("h2", "home-banner"),
                            Raw("x", "other"), Raw("h3", "home-banner")});
    // Picks the entries whose adsId belongs to the banner type, so three of the five remain, in
    // list order.
    auto home = BannersOfType<HomeAdsBanner>(list);
    ASSERT_EQ(home.size(), 3u);
    // The tap is remembered in the store and not in the list, so the unchanged list has to be
    // sorted out again to show the new order: h2, h3, then h1.
    home[0]->OnClick();
    home = BannersOfType<HomeAdsBanner>(list);
    EXPECT_EQ(home[0]->Id, "h2");
    EXPECT_EQ(home[1]->Id, "h3");
    EXPECT_EQ(home[2]->Id, "h1");
    EXPECT_EQ(BannersOfType<SupportAdsBanner>(list).size(), 1u);

    ForceUpdateInfo update;
    update.Id = "u1";
    update.OnClick();
    // The tap on the notice is reported but not recorded as clicked, so the notice does not lose
    // its place.
    EXPECT_FALSE(PlayerDataSections::Instance().GetBannerAdsData().IsBannerClicked("u1"));
    // One report for the tapped home banner and one for the notice. They are sent in the
    // background, so the count is read only after both have arrived.
    ASSERT_TRUE(WaitForRequests(2));
    EXPECT_EQ(CountOf("/adsBanners/click"), 2);
}

TEST_F(HouseBannersTest, PanelsPageWithWrapAndReportEachBannerShown) {
    auto* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<CloudAdsBannerItemController>();
    panel->Show(BannersOfType<HomeAdsBanner>(List({Raw("h1", "home-banner")})));
    // With a single banner, a step in either direction wraps back to it.
    panel->Next();
    EXPECT_EQ(panel->currentBanner->Id, "h1");
    panel->Prev();
    EXPECT_EQ(panel->currentBanner->Id, "h1");
    ASSERT_TRUE(WaitForRequests(2));
    // The same banner is listed twice, so repeated views are reported again and not merged.
    EXPECT_EQ(ViewedIds(), (std::vector<std::string>{"h1", "h1"}));

    panel->Show(BannersOfType<HomeAdsBanner>(
        List({Raw("h1", "home-banner"), Raw("h2", "home-banner"), Raw("h3", "home-banner")})));
    panel->Prev();
    // The index keeps running and is not cut down to the list's size. With three banners, 2999
    // leaves remainder 2 and gives h3, and the next step to 3000 leaves 0 and gives h1.
    EXPECT_EQ(panel->index, 2999);
    EXPECT_EQ(panel->currentBanner->Id, "h3");
    panel->Next();
    EXPECT_EQ(panel->currentBanner->Id, "h1");
}

TEST_F(HouseBannersTest, ControllerShowsCachedOrFetchedListsAndNothingOnFailure) {
    auto* remote = engine::GameObject::Create("Remote")->AddComponent<RemoteConfig>();
    remote->isLoad = true;
    // Builds a controller with three panels, each on an object of its own. No frame runs before
    // the slots are filled, and the force-update slot gets its own panel type.
    auto makeController = [] {
        auto* c = engine::GameObject::Create("Banners")->AddComponent<CloudAdsBannerController>();
        for (auto* slot : {&c->homeAdsBanner, &c->supportAdsBanner, &c->forceUpdateBanner}) {
            auto* panelObject = engine::GameObject::Create("Panel");
            *slot = engine::Ref<CloudAdsBannerItemController>(
                slot == &c->forceUpdateBanner
                    ? panelObject->AddComponent<ForceUpdateCloudBannerItemController>()
                    : panelObject->AddComponent<CloudAdsBannerItemController>());
            // Panels start hidden, so one found active later must have been shown by the
            // controller.
            panelObject->SetActive(false);
        }
        return c;
    };
    AdsBannerStore& store = PlayerDataSections::Instance().GetBannerAdsData();

    server.Route("/adsBanners", test::Response::Status(500));
    auto* failed = makeController();
    ASSERT_TRUE(FramesUntil([&] { return CountOf("/adsBanners") == 1; }, std::chrono::seconds(5)));
    // The server counts a request when it arrives, before the answer is handled. These frames let
    // the failure reach the controller before the checks.
    Frames(5);
    EXPECT_FALSE(failed->homeAdsBanner->gameObject()->activeSelf());
    EXPECT_TRUE(store.LoadBanners().alwaysExpired); // nothing cached

    server.Route("/adsBanners",
                 test::Response::Json(R"({"banners":[{"id":"s1","adsId":"support","text":"Help\nus"}]})"));
    auto* fetched = makeController();
    // The view report is sent only once a banner is shown, so it marks the end of both fetching
    // and showing.
    ASSERT_TRUE(FramesUntil([&] { return CountOf("/adsBanners/view") == 1; }, std::chrono::seconds(5)));
    EXPECT_TRUE(fetched->supportAdsBanner->gameObject()->activeSelf());
    // The list has only a support banner, so the two slots without content stay hidden.
    EXPECT_FALSE(fetched->homeAdsBanner->gameObject()->activeSelf());
    EXPECT_FALSE(fetched->forceUpdateBanner->gameObject()->activeSelf());
    EXPECT_EQ(ViewedIds(), (std::vector<std::string>{"s1"}));
    // The fetched list was stored, and the next controller depends on that.
    EXPECT_EQ(store.LoadBanners().banners.size(), 1u);

    auto* cached = makeController();
    Frames(3);
    EXPECT_TRUE(cached->supportAdsBanner->gameObject()->activeSelf());
    // The two requests are the failed one and the successful one. The third controller adds none,
    // although its panel is showing.
    EXPECT_EQ(CountOf("/adsBanners"), 2); // the fresh cache is used
}

} // namespace
