// The per-frame calls reach only the components that define them, in object creation order and
// then attachment order, however components come and go during the frame.

#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// Shared by every Recorder, so the order of entries is the order of calls across objects.
std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    ENGINE_COMPONENT(Recorder)
    explicit Recorder(std::string tag = "") : tag_(std::move(tag)) {}
    std::function<void()> onUpdate;
    void Update() override {
        // The tag is logged before the callback runs, so a component that destroys itself still
        // shows up for that frame.
        gCalls.push_back(tag_);
        // A copy: the call may destroy this component.
        if (auto call = onUpdate) call();
    }
    // The dot in the suffix is what Updates() filters on, so the tags themselves must not contain
    // one.
    void LateUpdate() override { gCalls.push_back(tag_ + ".late"); }

private:
    std::string tag_;
};

class LateOnly : public Component {
    void LateUpdate() override {}
};
class FixedOnly : public Component {
protected:
    void FixedUpdate() override {}
};
// Overrides only Awake, which is not a per-frame call, so its hook mask is 0. It also sits between
// recorders as a component the walk has nothing to call on.
class Silent : public Component {
public:
    void Awake() override {}
};
// Overrides nothing itself: its mask has to come from the overrides in Recorder.
class FromRecorder : public Recorder {};
class Overloaded : public Component {
public:
    void Update() override {}
    // The extra overload makes the name Update ambiguous without a signature, which is the case
    // the hook check has to cope with.
    void Update(int) {}
};

static_assert(Component::HooksOf<Silent>() == 0);
static_assert(Component::HooksOf<Recorder>() == (HOOK_UPDATE | HOOK_LATE_UPDATE));
static_assert(Component::HooksOf<LateOnly>() == HOOK_LATE_UPDATE, "a private override counts");
static_assert(Component::HooksOf<FixedOnly>() == HOOK_FIXED_UPDATE, "a protected override counts");
static_assert(Component::HooksOf<FromRecorder>() == (HOOK_UPDATE | HOOK_LATE_UPDATE), "inherited");
static_assert(Component::HooksOf<Overloaded>() & HOOK_UPDATE, "an overload set counts");

// Types for the component lookup test: Derived can be found as a Base, while Sealed is final, so a
// lookup for it can only match that exact type.
class Base : public Component {};
class Derived : public Base {};
class Sealed final : public Component {};

class FrameCallOrderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
    }
    // Returns the Update tags logged since the last clearing, dropping the LateUpdate ones, and
    // empties the log so that the next check sees only newer frames.
    std::vector<std::string> Updates() {
        std::vector<std::string> out;
        for (auto& c : gCalls)
            if (c.find('.') == std::string::npos) out.push_back(c);
        gCalls.clear();
        return out;
    }
};
} // namespace

TEST_F(FrameCallOrderTest, ObjectsInCreationOrderThenComponentsInAttachmentOrder) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a1");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Silent>();
    b->AddComponent<Recorder>("b1");
    GameObject* child = GameObject::Create("c", a->transform());
    child->AddComponent<Recorder>("c1");
    a->AddComponent<Recorder>("a2"); // attached later, still before b's
    Frames(1);
    // "c1" comes after "b1" although its object is a child of a: creation order decides, not the
    // hierarchy.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a1", "a2", "b1", "c1"}));

    // A copy is a new object: last, with its components in their order.
    Instantiate(a);
    Frames(1);
    // Instantiate copied the child along with a, so the second "c1" belongs to the copied child
    // and follows the copied a's components.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a1", "a2", "b1", "c1", "a1", "a2", "c1"}));
}

TEST_F(FrameCallOrderTest, ChangesMadeDuringTheWalk) {
    auto* first = GameObject::Create("1")->AddComponent<Recorder>("first");
    auto* gone = GameObject::Create("2")->AddComponent<Recorder>("gone");
    auto* off = GameObject::Create("3")->AddComponent<Recorder>("off");
    GameObject* hidden = GameObject::Create("4");
    hidden->AddComponent<Recorder>("hidden");
    auto* back = GameObject::Create("5")->AddComponent<Recorder>("back");
    GameObject* tail = GameObject::Create("6");
    tail->AddComponent<Recorder>("tail");
    // Lets every component start first, so that re-enabling `back` later resumes a started
    // component instead of a fresh one.
    Frames(1);
    back->SetEnabled(false);
    gCalls.clear();

    // Runs inside the Update of `first`, with all the other objects still ahead in the walk. Each
    // change hits a later object in its own way: destroyed, disabled, deactivated, re-enabled or
    // newly created.
    first->onUpdate = [&] {
        DestroyImmediate(gone);
        off->SetEnabled(false);
        hidden->SetActive(false);
        back->SetEnabled(true); // started before: called in this very walk
        GameObject::Create("new")->AddComponent<Recorder>("new");
        // Clearing the function from within itself works because Update() runs a copy, which keeps
        // this closure alive until it returns.
        first->onUpdate = nullptr;
    };
    Frames(1);
    // The three stopped components are skipped at once, while "new" is held back until the
    // following frame.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"first", "back", "tail"}));
    Frames(1);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"first", "back", "tail", "new"}));

    // A component that destroys its own object, and the object after it, mid-walk.
    first->onUpdate = [&] {
        DestroyImmediate(tail);
        // Destroys the component whose Update is on the stack. The captures live in the copy that
        // Update() made, and no member is read after the call returns.
        DestroyImmediate(first->gameObject());
    };
    Frames(1);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"first", "back", "new"}));
    Frames(1);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"back", "new"}));
}

TEST_F(FrameCallOrderTest, LateUpdateFollowsTheSameRules) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("b")->AddComponent<Recorder>("b");
    Frames(1);
    gCalls.clear();
    b->onUpdate = [&] { a->SetActive(false); };
    Frames(1);
    // a had its Update before b switched it off, so "a" is logged but "a.late" is not.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "b.late"}));
}

TEST_F(FrameCallOrderTest, GetComponentReturnsTheFirstMatchInOrder) {
    GameObject* go = GameObject::Create("go");
    auto* derived = go->AddComponent<Derived>();
    auto* base = go->AddComponent<Base>();
    auto* sealed = go->AddComponent<Sealed>();
    // Derived was attached before the plain Base and counts as a Base, so it is the first match.
    EXPECT_EQ(go->GetComponent<Base>(), derived);
    EXPECT_EQ(go->GetComponent<Derived>(), derived);
    EXPECT_EQ(go->GetComponent<Sealed>(), sealed);
    EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
    // Added untyped (as data templates do): found by its real type all the same.
    GameObject* other = GameObject::Create("other");
    other->AddComponent(std::unique_ptr<Component>(new Sealed()));
    EXPECT_NE(other->GetComponent<Sealed>(), nullptr);
    EXPECT_EQ(other->GetComponent<Base>(), nullptr);
}

namespace {
struct PhaseLog : EngineSystem {
    PhaseLog(std::string tag, int order, std::vector<std::string>& log)
        : tag(std::move(tag)), order(order), log(log) {}
    std::string tag;
    int order;
    // A reference to the log in the test body, so the systems have to leave the engine before that
    // test returns.
    std::vector<std::string>& log;
    std::function<void()> onPumps;
    void OnPumps() override {
        log.push_back(tag + ".pumps");
        // The exchange empties the member before the call, so the callback fires once, and the
        // temporary it returns keeps the closure alive while it runs.
        if (onPumps) std::exchange(onPumps, nullptr)();
    }
    void OnInput() override { log.push_back(tag + ".input"); }
    // Lower numbers run earlier: 999 comes before 1000.
    int Order() const override { return order; }
};
} // namespace

TEST_F(FrameCallOrderTest, SystemsChangedDuringAPhaseTakePartFromTheNextPhase) {
    std::vector<std::string> log;
    auto a = std::make_shared<PhaseLog>("a", 1000, log);
    auto b = std::make_shared<PhaseLog>("b", 1001, log);
    auto c = std::make_shared<PhaseLog>("c", 999, log);
    Engine::Instance().AddSystem(a);
    Engine::Instance().AddSystem(b);
    // A raw pointer taken before the reset below, since the callback still has to name b once the
    // test has given up its own reference.
    EngineSystem* removed = b.get();
    a->onPumps = [&, removed] {
        Engine::Instance().RemoveSystem(removed);
        Engine::Instance().AddSystem(c);
    };
    b.reset(); // the engine holds the only reference: a removed system lives out its phase
    Frames(1);
    // b is removed during a's pumps yet still gets its own, then misses the input phase. c joins
    // too late for the pumps, but in the input phase its order of 999 puts it ahead of a.
    EXPECT_EQ(log, (std::vector<std::string>{"a.pumps", "b.pumps", "c.input", "a.input"}));
    Engine::Instance().RemoveSystem(a.get());
    Engine::Instance().RemoveSystem(c.get());
}
