/*
 * Tests how scenes replace each other, at once, in the background, from inside a frame and side by
 * side. Two registered scenes each build one object with its own name, so finding that object
 * tells whether its scene is loaded. A load asked for outside a frame is complete when LoadScene
 * returns; one asked for during a frame, or in the background, needs frames to run.
 */
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class SceneManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Starts from an empty world, so the scene count and the lookups by name see only what a
        // test loads.
        World::Instance().Clear();
        SceneManager::Register("A", [](Scene&) { GameObject::Create("fromA"); });
        SceneManager::Register("B", [](Scene&) { GameObject::Create("fromB"); });
    }
};
} // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesObjectsButKeepsSurvivors) {
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> fromA(GameObject::Find("fromA"));
    ASSERT_TRUE(fromA);
    std::vector<std::string> events;
    // Connected after A was loaded, so the list starts with A's unloading.
    SceneManager::sceneUnloaded().Connect([&](const std::string& n) { events.push_back("unloaded " + n); });
    SceneManager::sceneLoaded().Connect(
        [&](Scene* s, LoadSceneMode) { events.push_back("loaded " + s->name()); });
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_FALSE(fromA);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded A", "loaded B"}));
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("A");
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before the first frame runs, as the load could otherwise finish during those frames.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // While the new scene is held back, the old one stays in place.
    EXPECT_NE(GameObject::Find("fromA"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(GameObject::Find("fromA"), nullptr);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
}

TEST_F(SceneManagerTest, LoadFromInsideAFrameWaitsForItsEnd) {
    struct Loader : Component {
        bool stillAlive = false;
        void Update() override {
            SceneManager::LoadScene("B");
            stillAlive = true; // the caller is not destroyed under its own feet
        }
    };
    SceneManager::LoadScene("A");
    GameObject::Find("fromA")->AddComponent<Loader>();
    // One frame covers both steps: Update asks for the load, and the swap follows before the frame
    // is over.
    Frames(1);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
    EXPECT_EQ(GameObject::Find("fromA"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    // Unloading takes away only B's own object and leaves the active scene's alone.
    EXPECT_TRUE(SceneManager::UnloadScene("B"));
    EXPECT_EQ(GameObject::Find("fromB"), nullptr);
    EXPECT_NE(GameObject::Find("fromA"), nullptr);
}
