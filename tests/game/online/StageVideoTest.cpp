// A stage video streamed from a loopback server: only a 2xx body that opens as a video is kept
// and played; anything else is a load error and leaves no file behind. Its own sound is decoded
// only as far as the video plays, and not at all for a video longer than a sound may be.
#include "OnlineTestSupport.h"
#include "SilentVideoWriter.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "game/online/StageVideoPlayer.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
using namespace game;

// Adds only the server. The folder `dir`, where kept videos are looked for, and the frame helpers
// come from the base fixture.
class StageVideoTest : public onlinetest::OnlineTest {
protected:
    test::HttpTestServer server;
};

TEST_F(StageVideoTest, OnlyABodyThatOpensAsAVideoIsKeptAndPlayed) {
    const auto intro = engine::res::Resources::FindFile("video/intro.avi", {""});
    ASSERT_TRUE(intro) << "the build makes the intro clip";
    std::ifstream in(*intro, std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string clip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* path;
        int status;
        std::string body;
        bool ready;
    };
    // The cases separate status from content. The 404 carries the real clip, so only its status
    // can reject it, while the noise and the empty body come with 200 and must fail for what they
    // hold.
    const Case cases[] = {
        {"/noise.avi", 200, "RIFF but no video at all", false},
        {"/missing.avi", 404, clip, false},
        {"/empty.avi", 200, "", false},
        {"/clip.avi", 200, clip, true},
    };
    for (const Case& c : cases) {
        server.Route(c.path, onlinetest::Page(c.status, c.body, "video/x-msvideo"));
        engine::GameObject* go = engine::GameObject::Create(c.path);
        auto* renderer = go->AddComponent<engine::gfx::SpriteRenderer>();
        auto* video = go->AddComponent<StageVideoPlayer>();
        video->url = server.BaseUrl() + c.path;
        int ready = 0, errors = 0;
        video->onReadyToStart.Connect([&] { ++ready; });
        video->onLoadError.Connect([&] { ++errors; });
        video->Prepare();
        // Waiting for either signal lets a wrong outcome reach the checks below, which also catch
        // a signal sent twice.
        ASSERT_TRUE(FramesUntil([&] { return ready + errors > 0; })) << c.path;
        EXPECT_EQ(ready, c.ready ? 1 : 0) << c.path;
        EXPECT_EQ(video->hasError, !c.ready) << c.path;
        const std::string cache = StageVideoPlayer::CacheName(video->url);
        EXPECT_EQ(std::filesystem::exists(dir / cache), c.ready) << c.path;
        // The + 1 skips the slash: for "/clip.avi" the cache name must not contain "clip.avi".
        EXPECT_EQ(cache.find(c.path + 1), std::string::npos); // the server's name is not the file's
        if (!c.ready) continue;
        EXPECT_GT(video->VideoLength(), 2.0);
        EXPECT_TRUE(static_cast<bool>(renderer->sprite)) << "the first frame is drawn";
        video->Play();
        Frames(30);
        // The clock has to be past 0.3 so that the seek to 0.1 is really a step back.
        EXPECT_GT(video->VideoTime(), 0.3);
        video->SeekVideo(0.1); // back, past frames already decoded
        // No frame runs after the seek, and the time read is the one asked for, not that of the
        // nearest picture.
        EXPECT_NEAR(video->VideoTime(), 0.1, 1e-9);
    }
}

TEST_F(StageVideoTest, ItsSoundIsDecodedOnlyAsFarAsTheVideoPlays) {
    // The sound held ends with the picture: 720 seconds of it under 3 of picture give 3. That long
    // track is still heard, so the limit goes by the video's length, and at 660 seconds the sound
    // is left out altogether.
    struct Case {
        const char* name;
        int pictureSeconds, soundSeconds;
        double heard; // seconds of sound held
    } cases[] = {
        {"sound as long as the picture", 3, 3, 3.0},
        {"twelve minutes of silence under three seconds of picture", 3, 720, 3.0},
        {"a picture longer than a sound may last", 660, 660, 0.0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = onlinetest::SilentVideoBytes(c.pictureSeconds, c.soundSeconds);
        ASSERT_FALSE(body.empty()) << "the MPEG-4 and FLAC encoders are there";
        // Each case gets a path of its own, /v0.avi, /v1.avi and so on, and with it a cache file
        // of its own.
        const std::string path = "/v" + std::to_string(n++) + ".avi";
        server.Route(path, onlinetest::Page(200, body, "video/x-msvideo"));
        engine::GameObject* go = engine::GameObject::Create(path);
        go->AddComponent<engine::gfx::SpriteRenderer>();
        auto* video = go->AddComponent<StageVideoPlayer>();
        video->url = server.BaseUrl() + path;
        video->SetVideoSound(true);
        int ready = 0, errors = 0;
        video->onReadyToStart.Connect([&] { ++ready; });
        video->onLoadError.Connect([&] { ++errors; });
        video->Prepare();
        ASSERT_TRUE(FramesUntil([&] { return ready + errors > 0; }));
        // Leaving out the sound is not a load error, so the longest video must become ready too.
        ASSERT_EQ(ready, 1) << "the picture plays either way";
        // With one picture a second, the length is only known to about a second.
        EXPECT_NEAR(video->VideoLength(), c.pictureSeconds, 1.0);
        EXPECT_NEAR(video->SoundLength(), c.heard, 0.05);
        video->Play();
        Frames(10);
        EXPECT_GT(video->VideoTime(), 0.1);
    }
}

} // namespace
