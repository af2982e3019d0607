/*
 * Exercises loading assets by path from an ordered list of root folders. A load normalises the
 * path, looks in the cache, then searches root by root for a file with a fitting extension and
 * hands it to the loader of the requested type. Roots, loaders and cache are reached through
 * static calls and shared between tests, so the fixture puts its own roots in and takes them out
 * again. Background requests are checked frame by frame, since they complete only when the engine
 * advances.
 */
#include "engine/res/Resources.h"

#include "LogCapture.h"
#include "support/EngineFixture.h"

#include <filesystem>

using namespace engine;
using namespace engine::res;
namespace fs = std::filesystem;

namespace {
// The roots a and b are folders below this one; secret.txt lies beside them and so belongs to
// neither.
const fs::path FIXTURES = fs::path(OSTREBAY_FIXTURES_DIR) / "res";

struct Custom {
    std::string contents;
};

struct Character {
    std::string name;
    Vec3 scale = Vec3::One();
    static void describe(Fields<Character>& f) {
        f.Field("name", &Character::name).Field("scale", &Character::scale);
    }
};

// No loader is registered for this type; having describe is enough for Load to read it from JSON.
struct StageData {
    std::string songName;
    float speed = 1;
    int bpm = 100;
    std::vector<Character> characters;
    static void describe(Fields<StageData>& f) {
        f.Field("songName", &StageData::songName)
            .Field("speed", &StageData::speed)
            .Field("bpm", &StageData::bpm)
            .Field("characters", &StageData::characters);
    }
};

class ResourcesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseRoots({"a", "b"});
    }
    // The fixture roots go before the engine is torn down, so they do not carry over into tests
    // that count or search the roots.
    void TearDown() override {
        UseRoots({});
        EngineTest::TearDown();
    }
    /// Replaces the fixture roots (and forgets what was cached from the old ones).
    void UseRoots(std::vector<std::string> names) {
        // Both are removed whichever are in use, because added roots go to the end of the list.
        // Only then does the order of names become the search order: {"b", "a"} makes b win.
        for (const char* n : {"a", "b"}) Resources::RemoveRoot(FIXTURES / n);
        for (const auto& n : names) Resources::AddRoot(FIXTURES / n);
        // Cached assets are found by path, so without this a greeting read from a would still be
        // returned once b comes first.
        Resources::Clear();
    }
};
} // namespace

TEST_F(ResourcesTest, RootsAreSearchedInOrderBuiltInFirst) {
    auto roots = Resources::Roots();
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0], fs::path(OSTREBAY_ASSETS_DIR));
    EXPECT_EQ(roots[1], fs::path(OSTREBAY_GENERATED_DIR));
    EXPECT_EQ(roots[2], FIXTURES / "a");
    EXPECT_EQ(roots[3], FIXTURES / "b");

    struct Row {
        std::vector<std::string> roots;
        const char* path;
        const char* expected; // null: missing
    };
    // The same path resolves differently as the order changes, and a file missing from the first
    // root is looked for in the next.
    const Row rows[] = {
        {{"a", "b"}, "shared/greeting", "from A"},
        {{"b", "a"}, "shared/greeting", "from B"},
        {{"a", "b"}, "shared/onlyb", "only B"},
        {{"a"}, "shared/onlyb", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        UseRoots(row.roots);
        auto text = Resources::Load<TextAsset>(row.path);
        if (!row.expected) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), row.expected);
    }
}

TEST_F(ResourcesTest, LoaderRegistryPicksRootFirstThenExtensionOrder) {
    int calls = 0;
    // A loader may return null to reject a file. The counter shows how often files are really
    // read.
    Resources::RegisterLoader<Custom>({".cus", ".alt"}, [&](const fs::path& file) -> std::shared_ptr<Custom> {
        ++calls;
        if (file.stem() == "reject") return nullptr;
        return std::make_shared<Custom>(Custom{file.filename().string()});
    });
    auto both = Resources::Load<Custom>("custom/both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->contents, "both.cus") << "within one root the first extension wins";
    auto thing = Resources::Load<Custom>("custom/thing");
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->contents, "thing.alt") << "an earlier root wins over a preferred extension";
    // Asked for .cus alone, the search passes over root a, which offers thing.alt, and goes on to
    // b.
    EXPECT_EQ(Resources::FindFile("custom/thing", {".cus"}), FIXTURES / "b" / "custom" / "thing.cus");

    EXPECT_EQ(Resources::Load<Custom>("custom/both"), both) << "cached by path";
    // One call each for both and thing: the repeated load came from the cache, and FindFile runs
    // no loader.
    EXPECT_EQ(calls, 2);

    restest::LogCapture log;
    EXPECT_EQ(Resources::Load<Custom>("custom/none"), nullptr);
    EXPECT_TRUE(log.Contains("'custom/none' not found (.cus .alt)"));
    // Has neither a registered loader nor describe, so Load has no way to make one even though
    // files exist at that path.
    struct Unregistered {};
    EXPECT_EQ(Resources::Load<Unregistered>("custom/both"), nullptr);
    EXPECT_TRUE(log.Contains("no loader"));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
    auto held = Resources::Load<TextAsset>("shared/greeting");
    // The returned shared pointer is gone at the end of this statement, leaving the cache as the
    // sole owner; held keeps a second owner for the greeting.
    std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("shared/onlyb");
    ASSERT_NE(held, nullptr);
    ASSERT_FALSE(dropped.expired()) << "the cache keeps it";
    EXPECT_EQ(Resources::CachedCount(), 2u);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::CachedCount(), 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("shared/greeting"), held);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootsAreRefused) {
    // The file has to exist, or a null result below would show absence rather than refusal.
    ASSERT_TRUE(fs::exists(FIXTURES / "secret.txt"));
    const std::string absolute = (FIXTURES / "secret").string();
    // Covers climbing out directly and from a subfolder, absolute paths, and paths that name
    // nothing once normalised, such as "./".
    for (const std::string& path :
         {std::string("../secret"), std::string("shared/../../secret"), std::string(".."), absolute,
          std::string("/etc/hostname"), std::string(""), std::string("./")}) {
        SCOPED_TRACE(path);
        // A new capture for each path, so a message logged for an earlier one cannot satisfy the
        // check.
        restest::LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
        EXPECT_FALSE(Resources::FindFile(path, {".txt"}));
        EXPECT_TRUE(log.Contains("refused path"));
    }
    auto text = Resources::Load<TextAsset>("./shared//greeting/");
    ASSERT_NE(text, nullptr) << "harmless spellings are normalised";
    // Both spellings give the same object, so the cache goes by the normalised path.
    EXPECT_EQ(text, Resources::Load<TextAsset>("shared/greeting"));
}

TEST_F(ResourcesTest, TextAssetsKeepBytesAndDescribedTypesReadTheirJson) {
    auto blob = Resources::Load<TextAsset>("shared/blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->name(), "blob");
    // The zero byte in the middle shows that the length comes from the file and not from a
    // terminator.
    EXPECT_EQ(std::vector<std::uint8_t>(blob->bytes().begin(), blob->bytes().end()),
              (std::vector<std::uint8_t>{'a', 'b', 0, 'c', 'd'}));

    restest::LogCapture log;
    auto stage = Resources::Load<StageData>("data/stage");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->songName, "tutorial");
    EXPECT_EQ(stage->speed, 2.5f);
    EXPECT_EQ(stage->bpm, 100) << "a wrong type keeps the default";
    EXPECT_TRUE(log.Contains("bpm: expected an integer"));
    ASSERT_EQ(stage->characters.size(), 2u);
    EXPECT_EQ(stage->characters[0].scale, Vec3(2, 2, 1));
    EXPECT_EQ(stage->characters[1].scale, Vec3::One());

    // Text that cannot be parsed yields no object at all, unlike a single bad field, which still
    // yields a stage with a default.
    EXPECT_EQ(Resources::Load<StageData>("data/broken"), nullptr);
    EXPECT_TRUE(log.Contains("is not valid JSON"));
}

namespace {
// Requests a load in its first Update and records whether it was done in that same frame. The flag
// starts true, so a component that never ran would fail the test as well.
class Loader : public Component {
public:
    std::shared_ptr<ResourceRequest<TextAsset>> request;
    bool doneInSameFrame = true;
    void Update() override {
        if (request) return;
        request = Resources::LoadAsync<TextAsset>("shared/greeting");
        doneInSameFrame = request->IsDone();
    }
    void LateUpdate() override {
        // Looks again at the end of frame 1, after the request was made in Update. The frame check
        // matters because from frame 2 on the request may rightly be done.
        if (request && request->IsDone() && Time::frameCount() == 1) doneInSameFrame = true;
    }
};

// The request is taken by value, so the suspended coroutine keeps it alive. The pointer is written
// on resuming, so its target must live until then.
Routine AwaitLoad(std::shared_ptr<ResourceRequest<TextAsset>> request, std::int64_t* resumedInFrame) {
    co_await Wait(request);
    *resumedInFrame = Time::frameCount();
}
} // namespace

// Requests made before a frame complete in that frame, and even a cached asset is not handed over
// earlier. A missing file also completes, with a null asset, so waiting on it ends. The loader's
// request, made during frame 1, is done after frame 2.
TEST_F(ResourcesTest, BackgroundLoadsFinishOnALaterFrame) {
    Resources::Load<TextAsset>("shared/onlyb"); // already cached: still not at once
    auto cached = Resources::LoadAsync<TextAsset>("shared/onlyb");
    auto missing = Resources::LoadAsync<TextAsset>("shared/none");
    EXPECT_FALSE(cached->IsDone());
    EXPECT_EQ(cached->asset(), nullptr);

    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    std::int64_t resumedInFrame = 0;
    loader->StartCoroutine(AwaitLoad(cached, &resumedInFrame));

    Frames(1);
    EXPECT_TRUE(cached->IsDone());
    EXPECT_EQ(cached->progress(), 1.0f);
    ASSERT_NE(cached->asset(), nullptr);
    EXPECT_EQ(cached->asset()->text(), "only B");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(resumedInFrame, 1);

    ASSERT_NE(loader->request, nullptr);
    EXPECT_FALSE(loader->doneInSameFrame) << "asked for in frame 1's Update";
    Frames(1);
    EXPECT_TRUE(loader->request->IsDone());
    EXPECT_EQ(loader->request->asset()->text(), "from A");
}
