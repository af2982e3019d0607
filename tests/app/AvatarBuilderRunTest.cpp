// The avatar builder through the executable, headless: the packaged health bars each get a
// 900 x 340 picture of themselves; in a collection where one entry does not load, one has an id
// that names a folder and one picture cannot be written, the others are still made, no file lands
// outside the avatars folder, the run reports the failures and ends with the tool's HUD shown.

#include "GameProcess.h"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    SDL_Color centre{};
};

Picture ReadPicture(const fs::path& file, int x, int y) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    if (x >= 0 && y >= 0 && x < s->w && y < s->h) {
        const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p.centre = {px[0], px[1], px[2], px[3]};
    }
    SDL_FreeSurface(s);
    return p;
}

class AvatarBuilderRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "avatars-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    int Run(std::vector<std::string> args, std::string& output) const {
        args.insert(args.begin(), {"--dev", "--make-avatars", (dir / "out").string(), "--log-level", "info",
                                   "--data-dir", (dir / "data").string()});
        testapp::GameProcess game(args, dir / "game.log");
        const int status = game.Wait(std::chrono::seconds(180));
        output = game.Output();
        return status;
    }
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir / "out"))
            if (e.is_regular_file()) files.insert(fs::relative(e.path(), dir / "out").string());
        return files;
    }
    fs::path dir;
};
} // namespace

TEST_F(AvatarBuilderRunTest, EveryPackagedHealthBarGetsItsPicture) {
    std::string out;
    ASSERT_EQ(Run({}, out), 0) << out;
    const std::set<std::string> expected{"healthbars/avatars/default-health-bar.png",
                                         "healthbars/avatars/healthbar-neon.png",
                                         "healthbars/avatars/healthbar-candy.png"};
    EXPECT_EQ(Files(), expected) << out;
    for (const char* folder : {"items", "prefabs", "avatars"})
        EXPECT_TRUE(fs::is_directory(dir / "out/healthbars" / folder));
    for (const std::string& file : expected) {
        // The bar lies across the picture's middle: not the empty background there.
        const Picture p = ReadPicture(dir / "out" / file, 200, 170);
        EXPECT_EQ(p.width, 900) << file;
        EXPECT_EQ(p.height, 340) << file;
        EXPECT_GT(p.centre.r + p.centre.g + p.centre.b, 120) << file;
    }
}

TEST_F(AvatarBuilderRunTest, FailingEntriesAreSkippedTheRestMadeAndTheHudComesBack) {
    // The candy bar's picture cannot be written: a folder stands where its file would go.
    fs::create_directories(dir / "out/healthbars/avatars/healthbar-candy.png");
    std::string out;
    const fs::path shot = dir / "last.png";
    EXPECT_EQ(Run({"--avatar-collection",
                   (fs::path(OSTREBAY_FIXTURES_DIR) / "avatars" / "mixed-healthbars.json").string(),
                   "--screenshot", shot.string()},
                  out),
              1)
        << out;
    EXPECT_NE(out.find("no-such-bar did not load"), std::string::npos) << out;
    EXPECT_NE(out.find("healthbar-candy.png not written"), std::string::npos) << out;
    EXPECT_NE(out.find("error: 2 avatars were not made"), std::string::npos) << out;
    // An id with a folder in it is written under a flat name in the avatars folder.
    EXPECT_EQ(Files(), (std::set<std::string>{"healthbars/avatars/default-health-bar.png",
                                              "healthbars/avatars/prefabs_healthbar-neon.png",
                                              "healthbars/avatars/healthbar-neon.png"}))
        << out;
    // The last frame shows the tool's orange HUD strip at the top again (100 px down and in on
    // the 1080 x 1920 screen, left of its title).
    const Picture last = ReadPicture(shot, 100, 100);
    ASSERT_EQ(last.width, 1080) << out;
    EXPECT_GT(last.centre.r, 150);
    EXPECT_GT(last.centre.r, last.centre.g);
    EXPECT_GT(last.centre.g, last.centre.b);
}
