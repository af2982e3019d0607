// The object loader's source chain and the download queue's order, de-duplication and recovery.
#include "game/online/delivery/ObjectLoader.h"

#include "OnlineTestSupport.h"
#include "engine/res/Resources.h"
#include "game/online/delivery/AssetBundleCenter.h"
#include "game/online/delivery/DownloadManager.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

// A source that fails, or ends without any report when `silent`.
class FailingSource : public ObjectSource {
public:
    explicit FailingSource(bool silent = false) : silent(silent) {}
    // Failure is told twice, through the callback, which may be empty, and as a LoadObjectFailed
    // value. A silent source gives neither, so the loader has to judge by the routine's end.
    engine::Routine Load(ObjectCallback, FailCallback onFailed) override {
        ++calls;
        // The failure comes a frame later, so the loader must really wait for a source before it
        // turns to the next.
        co_await engine::NextFrame{};
        if (silent) co_return;
        if (onFailed) onFailed();
        co_yield LoadObjectFailed{};
    }
    bool silent;
    int calls = 0;
};

// A character whose load reports `report` (nothing when empty), then a value that only passes.
class FakeCharacter : public DownloadableCharacter {
public:
    explicit FakeCharacter(std::any report) : report(std::move(report)) {}
    engine::Routine LoadAsset(engine::Component*) override {
        co_await engine::NextFrame{};
        // An empty report is skipped, which leaves a load that ends without naming any outcome.
        if (report.has_value()) co_yield report;
        // This value follows the outcome on purpose: a queue that judged by the last value would
        // miss the result reported before it.
        co_yield RequestInFlightMarker{};
    }
    std::string Name() const override { return "fake"; }
    struct RequestInFlightMarker {};
    std::any report;
};

class ObjectLoaderTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        ASSERT_TRUE(engine::res::WriteContentBundle(dir / "objects.zip",
                                                    {{"objects/Hero_Red.json", R"({"name": "thing"})"}}));
        ASSERT_TRUE(
            AssetBundleCenter::Instance()->LoadLocalAssetBundle((dir / "objects.zip").string(), true));
        // The manager is both the queue under test and the component that the object loaders run
        // on.
        host = engine::GameObject::Create("host")->AddComponent<DownloadManager>();
    }
    DownloadManager* host = nullptr;
};

TEST_F(ObjectLoaderTest, TheChainFallsThroughToTheFirstSourceThatDelivers) {
    // Kept in a variable so that its call count can be read after the chain has run.
    auto failing = std::make_shared<FailingSource>();
    auto loader = ObjectLoader::CreateObjectLoader(host);
    // Sources are tried in the order they are added. The first two fail, the third delivers, and
    // the fourth must not bring a second outcome.
    loader
        ->AddSource(std::make_shared<AssetPackObjectSource>("hero", "pack")) // switched off: fails at once
        .AddSource(failing)
        .AddSource(std::make_shared<PackagedObjectSource>("objects/Hero_Red"))
        .AddSource(std::make_shared<PackagedObjectSource>("never/asked"));
    int ok = 0, failed = 0;
    std::string name;
    loader->LoadObject([&](engine::GameObject* o) { ++ok, name = o ? o->name : ""; }, [&] { ++failed; });
    loader.reset(); // the chain holds what it needs
    ASSERT_TRUE(FramesUntil([&] { return ok + failed > 0; }));
    Frames(3);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(name, "thing");
    EXPECT_EQ(failing->calls, 1);
}

TEST_F(ObjectLoaderTest, WhenEverySourceFailsOnFailedRunsOnce) {
    // With 0 sources the chain is empty, and that too must end in onFailed instead of ending
    // without a word.
    for (int sources : {0, 2}) {
        SCOPED_TRACE(sources);
        auto loader = ObjectLoader::CreateObjectLoader(host);
        // A source that ends silently counts as failed too.
        if (sources)
            loader->AddSource(std::make_shared<FailingSource>(true))
                .AddSource(std::make_shared<FailingSource>());
        int ok = 0, failed = 0;
        loader->LoadObject([&](engine::GameObject*) { ++ok; }, [&] { ++failed; });
        ASSERT_TRUE(FramesUntil([&] { return ok + failed > 0; }));
        Frames(3);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(failed, 1);
        // The same loader is run a second time, now as a bare routine, where the failure arrives
        // as the last value and not through a callback.
        auto values = onlinetest::Drain(loader->LoadObjectRoutine());
        EXPECT_NE(onlinetest::Last<LoadObjectFailed>(values), nullptr);
    }
}

TEST(ObjectNames, MatchIgnoringCaseAnywhere) {
    EXPECT_TRUE(MatchesObjectName("Skins/Hero_Red.json", "HERO"));
    // The whole path is searched, not just the file name, so a folder such as "Skins/" matches
    // too.
    EXPECT_TRUE(MatchesObjectName("skins/hero_red.json", "Skins/"));
    EXPECT_FALSE(MatchesObjectName("skins/hero.json", "villain"));
}

TEST_F(ObjectLoaderTest, TheQueueRunsOneItemAtATimeAndIgnoresRepeats) {
    Song a, b;
    a.id = "a";
    a.songName = "A";
    b.id = "b";
    b.songName = "B";
    std::vector<std::string> order;
    host->DownloadSong(
        a, [&](const Song& s) { order.push_back(s.id); }, nullptr, nullptr);
    host->DownloadSong(
        b, [&](const Song& s) { order.push_back(s.id); }, nullptr, nullptr);
    // Song a is still queued, so this request is dropped together with its callback: "again" must
    // not turn up in the order.
    host->DownloadSong(
        a, [&](const Song&) { order.push_back("again"); }, nullptr, nullptr);
    // Read before any frame has run, so both songs are still counted; the repeat added nothing.
    EXPECT_EQ(host->QueueLength(), 2u);
    EXPECT_TRUE(host->IsDownloadingSong(a));
    Song equal = a;
    EXPECT_TRUE(host->IsDownloadingSong(equal)) << "queued by id, not by object";
    // The second callback may run before the queue has finished its own bookkeeping, so the wait
    // also covers isDownloading.
    ASSERT_TRUE(FramesUntil([&] { return order.size() == 2 && !host->isDownloading; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(host->IsDownloadingSong(a));
}

TEST_F(ObjectLoaderTest, ACharacterLoadThatSaysNothingFailsAndTheQueueGoesOn) {
    std::vector<std::string> outcomes;
    auto silent = std::make_shared<FakeCharacter>(std::any{});
    auto good = std::make_shared<FakeCharacter>(std::any{LoadedObjectResult{}});
    auto bad = std::make_shared<FakeCharacter>(std::any{LoadObjectFailed{}});
    // The three characters share the name "fake", yet three outcomes are expected, so the queue
    // must not drop a character as a repeat on its name alone. The silent one goes first, where a
    // stuck queue would hold up the other two.
    for (auto& c : {silent, good, bad})
        host->DownloadCharacter(
            c, [&](DownloadableCharacter&) { outcomes.push_back("ok"); },
            [&](DownloadableCharacter&) { outcomes.push_back("failed"); }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return outcomes.size() == 3 && host->QueueLength() == 0; }));
    Frames(5);
    // Order matters as well as count: the silent load is reported as failed in its own turn, ahead
    // of the good one.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "ok", "failed"}));
}

} // namespace
