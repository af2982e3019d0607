/*
 * Checks when component callbacks fire as objects are created, switched on and off, paused and
 * destroyed. Probe writes each callback to a shared log, and a test acts, runs frames and compares
 * what Take() hands back. Take() also empties the log, so each expectation covers just the calls
 * since the previous one, and a bare Take() discards calls the test does not care about.
 */
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> gLog;

class Probe : public Component {
public:
    explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
    void Awake() override { gLog.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gLog.push_back(tag_ + ".OnEnable"); }
    void Start() override { gLog.push_back(tag_ + ".Start"); }
    void Update() override { gLog.push_back(tag_ + ".Update"); }
    void LateUpdate() override { gLog.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(tag_ + ".OnDestroy"); }
    std::string tag_;
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog.clear();
    }
    // Leaves an empty log behind, so calling it twice in a row gives nothing the second time.
    std::vector<std::string> Take() { return std::exchange(gLog, {}); }
};
} // namespace

TEST_F(LifecycleTest, CallbacksFollowTheEngineOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // Both calls come from within AddComponent, before any frame has run. Start waits for the
    // first frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));

    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));

    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable"}));

    go->SetActive(true);
    Frames(1);
    // Switching back on repeats OnEnable, but neither Awake nor Start, which a component gets
    // once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable", "p.Update", "p.LateUpdate"}));

    Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
    Frames(1);
    // The doomed object still gets its full last frame, and OnDisable comes before OnDestroy.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    // The child itself was never switched off. The inactive parent alone is enough to hold back
    // Awake.
    auto* p = child->AddComponent<Probe>("c");
    EXPECT_FALSE(child->activeInHierarchy());
    Frames(1);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Disabled after OnEnable but before any frame, so the component is awake and not yet started.
    p->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}))
        << "Start waits for the component to be enabled";
    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyImmediateAndDeferredComponentRemoval) {
    GameObject* go = GameObject::Create("a");
    auto* a = go->AddComponent<Probe>("a");
    auto* b = go->AddComponent<Probe>("b");
    // Refs read empty once their target is gone, so they can be tested after the destruction, when
    // the raw pointers must not be used.
    Ref<Probe> ra(a), rb(b);
    Frames(1);
    Take();
    Destroy(a);
    EXPECT_TRUE(ra) << "still alive until the end of the frame";
    EXPECT_EQ(go->GetComponent<Probe>(), b) << "a doomed component is no longer found";
    Frames(1);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
    // Drops a's removal calls and b's frame, leaving only what DestroyImmediate logs.
    Take();
    DestroyImmediate(go);
    EXPECT_FALSE(rb);
    // Checked without running a frame: the calls happen inside DestroyImmediate, and a is not
    // heard from again.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>("c");
    Ref<GameObject> rc(child);
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(rc);
    // The count covers the parent as well, which has no Ref of its own here.
    EXPECT_EQ(World::Instance().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachComponents) {
    struct Pausable : Component {
        // Points at a log in the test body, because the component is gone by the time the log is
        // compared.
        std::vector<std::string>* log;
        explicit Pausable(std::vector<std::string>* l) : log(l) {}
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    std::vector<std::string> log;
    GameObject::Create("a")->AddComponent<Pausable>(&log);
    Engine::Instance().SetApplicationPaused(true);
    Engine::Instance().SetApplicationPaused(false);
    // Shutdown is what sends the quit call, so it has to run before the comparison and while the
    // log still exists.
    Engine::Instance().Shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
}

namespace {
// On enable, puts a new active child under the object's first child (a list filling its content).
class Filler : public Component {
public:
    void OnEnable() override {
        // Needs at least one child, so the test adds the content object before it activates the
        // panel.
        Transform* content = transform()->children().front();
        // Each enable adds another row, and `made` points to the latest one.
        made = GameObject::Create("row", content);
    }
    GameObject* made = nullptr;
};
} // namespace

TEST_F(LifecycleTest, ObjectsMadeByAnActivationsCallbacksAreActiveWithTheirTree) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    GameObject* content = GameObject::Create("content", panel->transform());
    // Attached while the panel is inactive, so OnEnable first runs inside the SetActive(true)
    // below, in the middle of the activation.
    auto* filler = panel->AddComponent<Filler>();
    panel->AddComponent<Probe>("panel");
    panel->SetActive(true);
    ASSERT_NE(filler->made, nullptr);
    EXPECT_TRUE(content->activeInHierarchy());
    EXPECT_TRUE(filler->made->activeInHierarchy()) << "made under a child the activation had not reached yet";
    // Parents still hear of it before their children, and a child's components wake once.
    GameObject* child = GameObject::Create("child", content->transform());
    child->AddComponent<Probe>("child");
    // Off and on again, with the calls of switching off thrown away, so that only the second
    // activation is compared.
    panel->SetActive(false);
    Take();
    panel->SetActive(true);
    // No Awake appears, since both probes woke earlier. The new row carries no probe and so logs
    // nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel.OnEnable", "child.OnEnable"}));
}
