/*
 * Checks that two singleton bases give one component per type on a running engine. One creates its
 * object on first access or takes over a placed component; the other lets a new component ask in
 * Awake whether it is the instance, so that a later copy removes itself and stops. The tests place
 * components, read Instance() and compare pointers, names, scenes and object counts.
 */
#include "game/core/Singleton.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct Service : game::Singleton<Service> {
    int created = 0;
    // Counts calls instead of setting a flag, so a second creation on a later access would show.
    void OnInstanceCreated() override { ++created; }
};
struct OwnHandler : game::Singleton<OwnHandler> {
    void Awake() override {} // does not record itself
};
struct Manager : game::SingletonComponent<Manager> {
    bool setUpRan = false;
    bool isInstance = false;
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
    EXPECT_EQ(s->created, 1);
}

TEST_F(SingletonTest, PlacedInstanceIsUsedAndDestroyedOneIsReplaced) {
    GameObject* placed = GameObject::Create("placed");
    auto* p = placed->AddComponent<OwnHandler>();
    EXPECT_EQ(OwnHandler::Instance(), p);
    EXPECT_EQ(placed->scene(), World::Instance().DontDestroyScene());
    // The object is gone when this call returns, so the next Instance() has to notice that and
    // supply a different component.
    DestroyImmediate(placed);
    OwnHandler* fresh = OwnHandler::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->gameObject()->name, "placed");
}

TEST_F(SingletonTest, TwoPlacedObjectsGiveOneOfThemAndCreateNothing) {
    GameObject::Create("a")->AddComponent<OwnHandler>();
    GameObject::Create("b")->AddComponent<OwnHandler>();
    // Counted before the first access, so an object made by Instance() would show as a difference.
    // Which of the two is chosen is left open.
    std::size_t before = World::Instance().ObjectCount();
    EXPECT_NE(OwnHandler::Instance(), nullptr);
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
    Frames(1);
    EXPECT_EQ(second->GetComponent<Manager>(), nullptr);
    EXPECT_NE(Ref<GameObject>(second), nullptr) << "the copy's object stays";
    EXPECT_EQ(Manager::Instance(), m1);
}
