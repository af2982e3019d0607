/*
 * Checks object identity and structure: when a Ref goes empty, how Instantiate redirects Refs in
 * the copy, what lookups find and how reparenting treats positions. Pointer holds Refs of several
 * shapes to Target components and objects, and the copy test compares where each of them leads
 * afterwards.
 */
#include "engine/core/Ref.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Target : public Component {
public:
    ENGINE_COMPONENT(Target)
    int value = 0;
};

class Pointer : public Component {
public:
    ENGINE_COMPONENT(Pointer)
    Ref<Target> target;
    Ref<GameObject> object;
    std::vector<Ref<Target>> many;
    Ref<Target> outside;
    // Tells three cases apart: -1 means Awake never ran, -2 that it ran with an empty target, and
    // anything else is the value it read from the target.
    int awakeSawTargetValue = -1;
    void Awake() override { awakeSawTargetValue = target ? target->value : -2; }
};

using ObjectModelTest = testsupport::EngineTest;
} // namespace

TEST_F(ObjectModelTest, RefReadsEmptyOnceDestroyedAndSlotReuseDoesNotRevive) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    EXPECT_EQ(ref.Get(), go);
    DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    // Created right after the destruction to give the engine the chance to reuse the slot. The
    // checks hold whether or not it does.
    GameObject* other = GameObject::Create("b"); // likely takes the same slot
    EXPECT_FALSE(ref) << "a new object in a reused slot is not the old one";
    EXPECT_NE(ref.Get(), other);
}

TEST_F(ObjectModelTest, InstantiateRemapsRefsInsideTheTreeAndKeepsOutsideOnes) {
    GameObject* external = GameObject::Create("external");
    auto* ext = external->AddComponent<Target>();

    GameObject* root = GameObject::Create("root");
    root->transform()->SetLocalPosition({1, 2, 0});
    GameObject* child = GameObject::Create("child", root->transform());
    auto* t = child->AddComponent<Target>();
    t->value = 7;
    // Root is active, so Awake runs here, before the target is set, and records -2. The 7 checked
    // on the copy must therefore come from the copy's own Awake.
    auto* p = root->AddComponent<Pointer>();
    p->target = t;
    p->object = child;
    // The same target twice: both entries have to lead to the one copied component.
    p->many = {t, t};
    p->outside = ext;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* cp = copy->GetComponent<Pointer>();
    GameObject* copyChild = copy->transform()->Find("child")->gameObject();
    auto* ct = copyChild->GetComponent<Target>();
    ASSERT_NE(ct, nullptr);
    EXPECT_NE(ct, t);
    EXPECT_EQ(cp->target.Get(), ct);
    EXPECT_EQ(cp->object.Get(), copyChild);
    EXPECT_EQ(cp->many[0].Get(), ct);
    EXPECT_EQ(cp->many[1].Get(), ct);
    EXPECT_EQ(cp->outside.Get(), ext) << "refs to objects outside the tree are kept";
    EXPECT_EQ(cp->awakeSawTargetValue, 7) << "Awake runs after remapping";
    EXPECT_EQ(copy->transform()->position(), (Vec3{1, 2, 0}));
    // Plain fields are copied too, not just the Refs.
    EXPECT_EQ(ct->value, 7);
}

TEST_F(ObjectModelTest, FindObjectOfTypeHonoursInactive) {
    GameObject* go = GameObject::Create("a");
    auto* t = go->AddComponent<Target>();
    go->SetActive(false);
    // Without the flag an inactive object is not found, though its component still exists.
    EXPECT_EQ(FindObjectOfType<Target>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Target>(true), t);
    go->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Target>(), t);
    EXPECT_EQ(FindObjectsOfType<Target>().size(), 1u);
}

TEST_F(ObjectModelTest, TransformHierarchyKeepsWorldPositionOnReparent) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({14, 4, 0});
    b->transform()->SetParent(a->transform());
    // The world position is kept, so the local one is worked out from the parent: (14 - 10) / 2 =
    // 2 and (4 - 0) / 2 = 2.
    EXPECT_EQ(b->transform()->localPosition(), (Vec3{2, 2, 0}));
    EXPECT_EQ(b->transform()->position(), (Vec3{14, 4, 0}));
    a->transform()->SetLocalRotation(90);
    Vec3 p = b->transform()->position();
    // The local (2, 2) scales to (4, 4), turns by 90 degrees to (-4, 4) and moves by (10, 0) to
    // (6, 4). The tolerance allows for rounding in the rotation.
    EXPECT_NEAR(p.x, 6, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_EQ(a->transform()->Find("b"), b->transform());
    // With false the local values stay and the world position changes: without a parent, the local
    // (2, 2, 0) becomes the world position.
    b->transform()->SetParent(nullptr, false);
    EXPECT_EQ(b->transform()->position(), (Vec3{2, 2, 0}));
}
