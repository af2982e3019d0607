/*
 * Checks templates, object trees that are kept hidden and copied into the scene on demand. One
 * test reads the tree from JSON through registered component types, the other builds it with a
 * registered function. Load returns a shared Template that the cache also holds, Instantiate makes
 * live copies, and once nobody but the cache holds the Template, unloading destroys the hidden
 * tree but not the copies. A counter raised in Awake tells hidden components from live ones.
 */
#include "LogCapture.h"
#include "engine/res/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::res;

namespace {
// Shared by the tests in this file, so SetUp sets it back to zero.
int awakeCount = 0;

// Its describe lets it be registered by name alone, with hp and armour read from the JSON node.
class Health : public Component {
public:
    ENGINE_COMPONENT(Health)
    int hp = 10;
    int armour = 0;
    void Awake() override { ++awakeCount; }
    static void describe(Fields<Health>& f) { f.Field("hp", &Health::hp).Field("armour", &Health::armour); }
};

// Has no describe, so registration supplies a function that reads text. The target is not read
// from JSON; it is set in code to test references inside a tree.
class Label : public Component {
public:
    ENGINE_COMPONENT(Label)
    std::string text;
    Ref<Health> target;
};

class TemplateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        awakeCount = 0;
        Resources::AddRoot(std::filesystem::path(OSTREBAY_FIXTURES_DIR) / "res" / "a");
        Resources::RegisterComponentType<Health>("Health");
        // A node without "text" gives an empty string instead of an error.
        Resources::RegisterComponentType<Label>(
            "Label", [](Label& l, const Json& j) { l.text = j.value("text", std::string()); });
    }
    void TearDown() override {
        Resources::RemoveRoot(std::filesystem::path(OSTREBAY_FIXTURES_DIR) / "res" / "a");
        EngineTest::TearDown();
    }
};
} // namespace

// An unknown component type or a malformed child is logged and left out, and the rest of the tree
// is still built.
TEST_F(TemplateTest, JsonTemplateStaysHiddenAndInstantiatesLiveCopies) {
    restest::LogCapture log;
    auto enemy = Resources::Load<Template>("templates/enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(log.Contains("unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(log.Contains("children[2]: a node must be an object"));

    GameObject* original = enemy->root();
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->activeInHierarchy()) << "kept under the hidden holder";
    EXPECT_EQ(awakeCount, 0) << "template components never wake";
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
    ASSERT_NE(enemy->GetComponent<Health>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<Health>()->hp, 30);

    GameObject* a = enemy->Instantiate();
    GameObject* b = enemy->Instantiate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Two copies with one Health each; the hidden original adds nothing.
    EXPECT_EQ(awakeCount, 2);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->name, "Enemy");
    EXPECT_EQ(a->tag, "Foe");
    EXPECT_EQ(a->transform()->position(), Vec3(10, 20, 0));
    EXPECT_EQ(a->transform()->localScale(), Vec3(2, 2, 1));
    ASSERT_NE(a->GetComponent<Health>(), nullptr);
    EXPECT_EQ(a->GetComponent<Health>()->armour, 2);
    EXPECT_EQ(a->GetComponent<Label>()->text, "boss");

    // The entry at children[2] was no object, so the copy has just the children that could be
    // built.
    ASSERT_EQ(a->transform()->childCount(), 2) << "the bad child is skipped";
    Transform* shadow = a->transform()->Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    // The inactive state is copied too: Shadow stays off although its parent is live.
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    EXPECT_EQ(shadow->gameObject()->GetComponent<Label>()->text, "shade");
    EXPECT_EQ(shadow->localPosition(), Vec3(0, -5, 0));
    EXPECT_EQ(a->transform()->GetChild(1)->gameObject()->name, "GameObject");

    a->GetComponent<Health>()->hp = 1;
    EXPECT_EQ(b->GetComponent<Health>()->hp, 30) << "copies are independent";
    EXPECT_EQ(Resources::Load<Template>("templates/enemy"), enemy) << "cached";
}

TEST_F(TemplateTest, CodeTemplatesAreBuiltOnceAndSurviveSceneLoads) {
    int builds = 0;
    // The root must be created under the holder passed in, since that keeps the tree hidden and
    // Health from waking while it is built. The function runs on the first load, not at
    // registration.
    Resources::RegisterTemplate("templates/turret", [&](Transform* holder) {
        ++builds;
        GameObject* root = GameObject::Create("Turret", holder);
        auto* health = root->AddComponent<Health>();
        GameObject* sign = GameObject::Create("Sign", root->transform());
        sign->AddComponent<Label>()->target = health;
        return root;
    });
    SceneManager::Register("Other", [](Scene&) {});
    auto turret = Resources::Load<Template>("templates/turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(awakeCount, 0);
    SceneManager::LoadScene("Other");
    ASSERT_NE(turret->root(), nullptr) << "templates outlive the scene they were made in";

    GameObject* copy = turret->Instantiate();
    ASSERT_NE(copy, nullptr);
    // The copy goes to the scene active when Instantiate is called, here Other, not the one in
    // which the template was built.
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    auto* label = copy->transform()->Find("Sign")->gameObject()->GetComponent<Label>();
    // The original's sign refers to the original's Health; copying has to redirect that to the
    // Health in the same copy.
    EXPECT_EQ(label->target.Get(), copy->GetComponent<Health>()) << "Refs inside point at the copy";
    EXPECT_EQ(Resources::Load<Template>("templates/turret"), turret);
    EXPECT_EQ(builds, 1);

    // Taken before the reset, as the root is reached through turret. A Ref turns false once its
    // object is destroyed.
    Ref<GameObject> hidden(turret->root());
    // Until this owner lets go, UnloadUnusedAssets would keep the template.
    turret.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(hidden) << "unloading destroys the hidden tree";
    EXPECT_NE(Ref<GameObject>(copy), nullptr) << "copies stay";
    EXPECT_NE(Resources::Load<Template>("templates/turret"), nullptr);
    // Unloading drops the built tree but not the registration, so the next load runs the function
    // a second time.
    EXPECT_EQ(builds, 2);
}
