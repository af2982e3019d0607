/*
 * Checks how a singleton lookup reaches its instance: it creates one, adopts one already placed in
 * the scene, or picks one of several and complains. The instance found is moved to the scene that
 * survives loading, and later lookups return it until it is destroyed. The test types differ in
 * what their Awake does, which decides whether the instance is known before the first lookup. One
 * type goes further and removes surplus copies of itself as they wake.
 */
#include "game/core/objects/Singleton.h"

#include "engine/res/LogCapture.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Service : game::Singleton<Service> {
    int created = 0;
    void OnInstanceCreated() override { ++created; }
};
// The empty Awake replaces the base one, so a placed object becomes known only when Instance
// searches the scene.
struct OwnHandler : game::Singleton<OwnHandler> {
    void Awake() override {} // does not record itself
};
// A type apart from OwnHandler, because the log test leaves an OwnHandler in the scene before its
// two-copies row runs.
struct Twin : game::Singleton<Twin> {
    void Awake() override {}
};
struct Manager : game::SingletonComponent<Manager> {
    bool setUpRan = false;
    bool isInstance = false;
    // Runs inside AddComponent, so the flags can be read as soon as that call returns.
    void Awake() override {
        isInstance = EnsureSingleInstance();
        if (!isInstance) return; // a removed copy skips its own set-up
        setUpRan = true;
    }
};
class SingletonTest : public testsupport::EngineTest {};
} // namespace

TEST_F(SingletonTest, FirstAccessCreatesAPersistentNamedInstanceOnce) {
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name, "(singleton) Service");
    EXPECT_EQ(s->created, 1);
    EXPECT_EQ(s->gameObject()->scene(), World::Instance().DontDestroyScene());
    EXPECT_EQ(Service::Instance(), s);
    // Still 1: the creation hook must not run again when an existing instance is returned.
    EXPECT_EQ(s->created, 1);
}

TEST_F(SingletonTest, PlacedInstanceIsUsedAndDestroyedOneIsReplaced) {
    GameObject* placed = GameObject::Create("placed");
    auto* p = placed->AddComponent<OwnHandler>();
    EXPECT_EQ(OwnHandler::Instance(), p);
    EXPECT_EQ(placed->scene(), World::Instance().DontDestroyScene());
    DestroyImmediate(placed);
    // The remembered instance is dead, so the lookup has to notice that and make a new object
    // instead of returning the old pointer.
    OwnHandler* fresh = OwnHandler::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->gameObject()->name, "placed");
}

TEST_F(SingletonTest, TwoPlacedObjectsGiveOneOfThemAndCreateNothing) {
    GameObject::Create("a")->AddComponent<OwnHandler>();
    GameObject::Create("b")->AddComponent<OwnHandler>();
    std::size_t before = World::Instance().ObjectCount();
    EXPECT_NE(OwnHandler::Instance(), nullptr);
    // Which of the two is returned is left open; the count shows that no third object was made.
    EXPECT_EQ(World::Instance().ObjectCount(), before);
}

TEST_F(SingletonTest, SingletonComponentCopyRemovesItselfAndStopsItsSetUp) {
    GameObject* first = GameObject::Create("first");
    auto* m1 = first->AddComponent<Manager>();
    EXPECT_TRUE(m1->isInstance) << "the only object answers true before anyone read Instance";
    GameObject* second = GameObject::Create("second");
    auto* m2 = second->AddComponent<Manager>();
    EXPECT_FALSE(m2->isInstance);
    EXPECT_FALSE(m2->setUpRan);
    // The surplus component is only marked for removal in Awake, so m2 can be read above; it is
    // gone after a frame.
    Frames(1);
    EXPECT_EQ(second->GetComponent<Manager>(), nullptr);
    EXPECT_NE(Ref<GameObject>(second), nullptr) << "the copy's object stays";
    EXPECT_EQ(Manager::Instance(), m1);
}

// The three things the lookup says, word for word.
TEST_F(SingletonTest, EachWayToTheInstanceLogsItsText) {
    struct Row {
        const char* way;
        std::function<void()> arrange;
        std::function<void()> lookUp;
        std::string text;
    };
    const std::vector<Row> rows = {
        {"created", [] {}, [] { Service::Instance(); },
         "[Singleton] An instance of Service is needed in the scene, so '(singleton) Service' was created "
         "with "
         "DontDestroyOnLoad."},
        {"placed", [] { GameObject::Create("placed")->AddComponent<OwnHandler>(); },
         [] { OwnHandler::Instance(); }, "[Singleton] Using instance already created: placed"},
        {"two placed",
         [] {
             GameObject::Create("a")->AddComponent<Twin>();
             GameObject::Create("b")->AddComponent<Twin>();
         },
         [] { Twin::Instance(); },
         "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
         "the "
         "scene might fix it."},
    };
    // The first two are developer notices, written at debug level.
    auto& logger = engine::debug::Logger();
    const auto levelBefore = logger.level();
    logger.set_level(spdlog::level::debug);
    for (const Row& row : rows) {
        row.arrange();
        // Capture starts after the arranging step, so only what the lookup itself logs is
        // searched.
        restest::LogCapture log;
        row.lookUp();
        EXPECT_TRUE(log.Contains(row.text)) << row.way;
    }
    // The logger is shared by the whole process, so its level is put back for later tests.
    logger.set_level(levelBefore);
}
