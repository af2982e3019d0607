/*
 * Loads controllers from JSON text and files and checks that they play in an animator like ones
 * built in code. The main test follows a fixture file through idle, hit and run, with fake sprites
 * in place of image files. The others feed in malformed input, which must still give a usable
 * controller, and keys that the resource resolver must refuse.
 */
#include "engine/anim/AnimatorControllerJson.h"

#include "AnimTestKit.h"
#include "engine/gfx/SpriteRenderer.h"

#include <map>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::anim;
using animtest::AnimatorTest;

namespace {
const std::string HERO = std::string(OSTREBAY_FIXTURES_DIR) + "/anim/hero.json";

/// Hands out a distinct sprite per key and remembers the keys asked for.
struct FakeSprites {
    std::vector<std::string> asked;
    std::map<std::string, gfx::Sprite> made;
    SpriteResolver Resolver() {
        // The function keeps a pointer to this object, so the object must outlive every use of the
        // resolver.
        return [this](const std::string& key) {
            asked.push_back(key);
            gfx::Sprite s;
            s.name = key;
            // The number of sprites made so far becomes the x position, so the first gets 0 and
            // the second 1, and two sprites differ in more than their name.
            s.rect = {static_cast<float>(made.size()), 0, 1, 1};
            made[key] = s;
            return s;
        };
    }
};
} // namespace

TEST_F(AnimatorTest, ControllerFromJsonPlaysLikeOneBuiltInCode) {
    FakeSprites sprites;
    auto c = LoadAnimatorController(HERO, sprites.Resolver());
    EXPECT_EQ(c->name, "hero");
    EXPECT_EQ(c->parameters().size(), 4u) << "parameters without a known type are left out";
    ASSERT_EQ(c->states().size(), 3u);
    // Sprites are asked for while the file loads, once per key and before any frame has played.
    EXPECT_EQ(sprites.asked, (std::vector<std::string>{"hero.xml#idle0", "hero.xml#idle1"}));

    // The tracks find their targets by name, so these children must be called what the paths in
    // the fixture file say.
    GameObject* body = GameObject::Create("body", hero->transform());
    auto* renderer = body->AddComponent<gfx::SpriteRenderer>();
    GameObject* spark = GameObject::Create("spark", hero->transform());
    animator->SetController(c);
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("lane"), 2);
    EXPECT_FLOAT_EQ(animator->GetClipLength("idle"), 1.0f) << "without a length: the last key's time";
    EXPECT_FLOAT_EQ(animator->GetClipLength("hit"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("run"), 0.0f) << "a state whose clip is missing plays nothing";

    Frames(30); // 0.5 s of idle
    EXPECT_NEAR(body->transform()->localPosition().y, 0.2f, 1e-4f);
    EXPECT_EQ(renderer->sprite.name, "hero.xml#idle1");
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].name, "Step");
    EXPECT_EQ(log->entries[0].arg, AnimationEventArg::String("left"));

    // Switched off by hand, so only the active track of the hit clip can turn it on again.
    spark->SetActive(false);
    animator->SetTrigger("hit");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "hit");
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(renderer->color, Color(1, 0, 0, 1)) << "a colour of three numbers is opaque";
    Frames(8); // 0.27 s of the clip at speed 2
    EXPECT_EQ(log->Count("Shake"), 1);
    EXPECT_EQ(log->entries.back().arg, AnimationEventArg::Float(0.25f));
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(log->Count("TooLate"), 0);
    // With the eight frames before, this makes 15 since the state was entered. At speed 2 they
    // cover 0.5 s, the whole clip.
    Frames(7);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle") << "exit time after 0.25 s at speed 2";

    animator->SetBool("run", true);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "run");
    // Clearing the bool is enough to leave, so the run state needs no playable clip for its way
    // back to idle.
    animator->SetBool("run", false);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, JsonThatIsNotAControllerGivesAnEmptyOne) {
    for (const char* text : {"", "not json", "[1, 2]", "{\"states\": 5, \"clips\": {\"a\": 1}}",
                             "{\"states\": [{\"name\": 3}, {\"name\": \"ok\", \"speed\": \"fast\"}]}"}) {
        auto c = ParseAnimatorController(text);
        ASSERT_NE(c, nullptr) << text;
        // At most the entry named "ok" can become a state, as the other names or containers are of
        // the wrong type.
        EXPECT_TRUE(c->states().size() <= 1) << text;
        // The same animator takes each result in turn and steps it, so a controller without states
        // has to be playable too.
        animator->SetController(c);
        Frames(1);
    }
    auto last = ParseAnimatorController("{\"states\": [{\"name\": \"ok\", \"speed\": \"fast\"}]}");
    ASSERT_EQ(last->states().size(), 1u);
    EXPECT_FLOAT_EQ(last->states()[0].speed, 1.0f) << "a value of the wrong kind takes its default";
    // The result is used without a null check: a file that cannot be read gives an empty
    // controller, not a null pointer.
    EXPECT_TRUE(LoadAnimatorController("/nonexistent/hero.json")->states().empty());
}

TEST(ResourceSpriteResolver, RefusesKeysThatLeaveTheResourceFolders) {
    SpriteResolver resolve = MakeResourceSpriteResolver();
    // The keys climb out of the folder at the start or in the middle, begin at the root, or have
    // no file before the frame name. The resolver answers each with a sprite that tests as false.
    for (const char* key : {"../secret.png", "/etc/passwd", "a/../../b.xml#f", "#frame", ""})
        EXPECT_FALSE(resolve(key)) << key;
}
