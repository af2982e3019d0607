/*
 * Checks how a character turns lanes, beats, roles and names into poses. CharacterTest works on
 * bare characters without art and reads the pose from currentPose. CharacterPosesTest adds a
 * sprite child with a small animator controller and compares the pose the character records with
 * the triggers and speeds that reach the art. Its tests share the fixture's renderer and animator
 * pointers, which belong to the art made last.
 */
#include "game/presentation/Character.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/gfx/SpriteRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game {
namespace {

TEST(CharacterNames, TypeAndNameFromText) {
    // Outer spaces and case are ignored, and whole numbers pass through, even negative ones. Other
    // text gives 0: "12abc" is not read as 12, and 99999999999 does not fit an int.
    struct Case {
        const char* text;
        int type;
    } cases[] = {{"partner", 2},     {" Rival ", 1},   {"OPPONENT", 1}, {"2", 2},
                 {"-3", -3},         {"12abc", 0},     {"", 0},         {"hero", 0},
                 {"99999999999", 0}, {" PARTNER ", 2}, {"rival", 1},    {"7", 7}};
    for (const auto& c : cases) EXPECT_EQ(Character::GetCharacterType(c.text), c.type) << c.text;
    // Only the outer whitespace goes, tab included; the space between the words stays.
    EXPECT_EQ(Character::GetCharacterName("  Boy Friend \t"), "boy friend");
}

class CharacterTest : public testsupport::EngineTest {};

TEST_F(CharacterTest, PosesFollowMirroredLanesAndRolesSetTheMirror) {
    auto* c = engine::GameObject::Create("c")->AddComponent<Character>();
    // Art drawn for the hero's side is mirrored when the opponent uses it, and left as it is for
    // the hero and the partner.
    c->isHeroPrefab = true;
    c->SetSwapDirection(CharacterType::Opponent);
    EXPECT_TRUE(c->isSwapCharacter);
    // Mirroring turns the first four lanes around: 0 becomes 3. Without art the pose is still
    // recorded.
    c->Sing(0);
    EXPECT_EQ(c->currentPose, "Sing3");
    c->SingLongStart(7); // mirrored to 4, which no art has: lane 7 & 3 = 3, mirrored to 0
    EXPECT_EQ(c->currentPose, "SingLongStart0");
    c->SetSwapDirection(CharacterType::Hero);
    EXPECT_FALSE(c->isSwapCharacter);
    c->MissNote(0);
    EXPECT_EQ(c->currentPose, "MissNote0");
    c->SetSwapDirection(CharacterType::Partner);
    EXPECT_FALSE(c->isSwapCharacter);
}

TEST_F(CharacterTest, FootMarkerPlacesTheCharacter) {
    auto* go = engine::GameObject::Create("c");
    auto* c = go->AddComponent<Character>();
    // A character without a foot marker still has a foot position; for one at the origin it is the
    // origin.
    EXPECT_EQ(c->GetFootPosition(), engine::Vec3());
    auto* marker = engine::GameObject::Create("marker");
    marker->transform()->SetLocalPosition({0, -1, 0});
    c->SetFootTransform(marker); // no foot yet: a copy under the character, named "foot"
    ASSERT_TRUE(c->footTranform);
    EXPECT_EQ(c->footTranform->name, "foot");
    EXPECT_EQ(c->footTranform->transform()->parent(), go->transform());
    // SetPosition puts the foot at the point, not the object. The foot hangs 1 below the object,
    // so a foot at (5, 0, 0) puts the object at (5, 1, 0).
    c->SetPosition(engine::Vec3(5, 0, 0));
    EXPECT_EQ(c->GetFootPosition(), engine::Vec3(5, 0, 0));
    EXPECT_EQ(go->transform()->position(), engine::Vec3(5, 1, 0));
    // A null marker leaves the foot that is already there in place.
    c->SetFootTransform(nullptr);
    EXPECT_EQ(c->GetFootPosition(), engine::Vec3(5, 0, 0));
}

// A character whose art has the sing triggers of lanes 0-3 only, a miss trigger for lane 0, the
// idle trigger and speed, and (optionally) the two dance states with their clips.
class CharacterPosesTest : public testsupport::EngineTest {
protected:
    // Points renderer and animator at the new art, so after a second call they no longer belong to
    // the first character. The controller is in place before the Character component is added.
    Character* Make(bool dance) {
        auto controller = std::make_shared<engine::anim::AnimatorController>("test");
        controller->AddState("idle_stop",
                             std::make_shared<engine::anim::AnimationClip>("idle_stop", 0.5f, true));
        if (dance) {
            controller->AddState("danceLeft",
                                 std::make_shared<engine::anim::AnimationClip>("danceLeft", 0.6f));
            controller->AddState("danceRight",
                                 std::make_shared<engine::anim::AnimationClip>("danceRight", 0.6f));
        }
        // Lanes 4 to 7 get no trigger, so singing them has to fall back to these four.
        for (int i = 0; i < 4; ++i) controller->AddTrigger("Sing" + std::to_string(i));
        controller->AddTrigger("MissNote0");
        controller->AddTrigger("Idle");
        controller->AddFloat("IdleSpeed", 1);
        auto* go = engine::GameObject::Create("singer");
        auto* sprite = engine::GameObject::Create("sprite", go->transform());
        renderer = sprite->AddComponent<engine::gfx::SpriteRenderer>();
        animator = sprite->AddComponent<engine::anim::Animator>();
        animator->SetController(controller);
        auto* c = go->AddComponent<Character>();
        c->idleClip = "danceLeft";
        return c;
    }
    engine::gfx::SpriteRenderer* renderer = nullptr;
    engine::anim::Animator* animator = nullptr;
};

TEST_F(CharacterPosesTest, SingFallsBackToTheFirstFourLanesAfterMirroring) {
    // Lane 5 has no art, and 5 & 3 = 1 gives Sing1. Swapped, lane 4 mirrors to 7, which has no art
    // either; then 4 & 3 = 0 mirrors to 3. Lane 7 likewise mirrors to 4, and 7 & 3 = 3 ends at 0.
    struct Case {
        bool swapped;
        int lane;
        const char* pose;
    } cases[] = {
        {false, 5, "Sing1"}, {true, 4, "Sing3"}, {false, 2, "Sing2"}, {true, 0, "Sing3"}, {true, 7, "Sing0"}};
    for (const Case& k : cases) {
        Character* c = Make(false);
        c->isSwapCharacter = k.swapped;
        c->Sing(k.lane);
        EXPECT_EQ(c->currentPose, k.pose) << "lane " << k.lane << (k.swapped ? " swapped" : "");
        // No frame runs after Sing, so the trigger is read before the animator gets a turn.
        EXPECT_TRUE(animator->GetBool(k.pose)) << "the trigger is set on the art";
    }
}

TEST_F(CharacterPosesTest, MissTintsKeepingAlphaUntilTheNextPose) {
    Character* c = Make(false);
    // An alpha other than 1 shows whether the tint leaves it alone.
    c->SetColor({1, 1, 1, 0.5f, 0});
    c->MissNote(6); // no miss art for lane 6, and no fallback: only the tint shows
    EXPECT_EQ(c->currentPose, "MissNote6");
    EXPECT_FALSE(animator->GetBool("MissNote0"));
    const engine::Color tinted = renderer->color;
    // Colour parts run from 0 to 1, so they are scaled by 255 to compare with the tint 85, 40,
    // 193.
    EXPECT_NEAR(tinted.r * 255, 85, 0.01);
    EXPECT_NEAR(tinted.g * 255, 40, 0.01);
    EXPECT_NEAR(tinted.b * 255, 193, 0.01);
    EXPECT_FLOAT_EQ(tinted.a, 0.5f);
    // The next pose alone brings back the colour given to SetColor; no call to undo the tint is
    // needed.
    c->Sing(1);
    EXPECT_EQ(renderer->color, (engine::Color{1, 1, 1, 0.5f}));
}

TEST_F(CharacterPosesTest, BeatsAlternateTheDanceAndSetTheIdleSpeedOnce) {
    Character* c = Make(true);
    // Dancing needs both dance states in the art. The character made without them at the end of
    // this test plays Idle on its beats.
    ASSERT_TRUE(c->DanceIdle());
    c->Tick(100);
    EXPECT_EQ(c->currentPose, "danceRight") << "a fresh character dances right first";
    // The clip of 0.6 s over a beat of 0.6 s at 100 bpm.
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 1.0f);
    animator->SetFloat("IdleSpeed", 7); // the same tempo again writes nothing
    c->Tick(100);
    EXPECT_EQ(c->currentPose, "danceLeft");
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 7.0f);
    // At 150 bpm a beat lasts 60 / 150 = 0.4 s, so the 0.6 s clip has to run at 0.6 / 0.4 = 1.5.
    c->Tick(150);
    EXPECT_EQ(c->currentPose, "danceRight");
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 1.5f);
    // Dividing 60 by such a tempo gives no usable length, so both the animator's speed and the
    // character's own stay at 1.5.
    for (int bpm : {0, -20}) { // no beat length: the tempo step is skipped
        c->Tick(bpm);
        EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 1.5f) << bpm;
        EXPECT_FLOAT_EQ(c->IdleSpeed(), 1.5f) << bpm;
    }

    // From here on `animator` is that of the plain character.
    Character* plain = Make(false);
    plain->Tick(100);
    EXPECT_EQ(plain->currentPose, "Idle") << "without both dance clips the idle trigger plays";
    EXPECT_TRUE(animator->GetBool("Idle"));
}

// The tempo is written once per tempo, but new art (a skin's controller) has clips of its own
// length: its speeds are written on the next beat even at the same tempo.
TEST_F(CharacterPosesTest, NewArtGetsItsIdleSpeedOnTheNextBeatAtTheSameTempo) {
    Character* c = Make(true);
    c->Tick(100);
    ASSERT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 1.0f);
    // The states keep their names, but the dance clips are twice as long, so the speed written for
    // the old art would be wrong.
    auto art = std::make_shared<engine::anim::AnimatorController>("skin");
    art->AddState("idle_stop", std::make_shared<engine::anim::AnimationClip>("idle_stop", 0.5f, true));
    art->AddState("danceLeft", std::make_shared<engine::anim::AnimationClip>("danceLeft", 1.2f));
    art->AddState("danceRight", std::make_shared<engine::anim::AnimationClip>("danceRight", 1.2f));
    art->AddTrigger("Idle");
    art->AddFloat("IdleSpeed", 1);
    // The controller is swapped on the animator, with no call to the character, and the next Tick
    // still has to take it into account.
    animator->SetController(art);
    c->Tick(100);
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 2.0f) << "a 1.2 s clip over a 0.6 s beat";
    // The 7 is a marker: a second write at this tempo would put 2 back.
    animator->SetFloat("IdleSpeed", 7);
    c->Tick(100);
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 7.0f) << "then once per tempo again";
}

TEST_F(CharacterPosesTest, ANamedAnimationHoldsEveryPoseUntilItsClipEnds) {
    Character* c = Make(true);
    Frames(1);
    c->PlayAnimationByName("danceLeft");
    ASSERT_TRUE(c->IsPlayingAnimation());
    EXPECT_EQ(animator->GetCurrentStateName(), "danceLeft");
    // Poses asked for while the named animation plays are dropped: neither currentPose nor the
    // trigger changes. Without that hold, the Tick would also move on to a dance pose.
    c->Sing(0);
    c->MissNote(0);
    c->SingLongStart(1);
    c->Tick(100);
    EXPECT_EQ(c->currentPose, "danceLeft");
    EXPECT_FALSE(animator->GetBool("Sing0"));
    Frames(60); // a second: past the clip's 0.6 s
    // The hold ends by itself with the clip; the test calls nothing to release it.
    EXPECT_FALSE(c->IsPlayingAnimation());
    c->Sing(0);
    EXPECT_EQ(c->currentPose, "Sing0");
}

TEST_F(CharacterPosesTest, AVoiceWithoutUsableRegionsIsNotEnabled) {
    Character* c = Make(false);
    c->characterResourceVoice = true;
    c->SoundFontClip = "voices/hero_voice";
    // Switching the voice on and naming a clip is not enough, since the regions say which parts of
    // the clip can be played.
    EXPECT_FALSE(c->IsVoiceEnabled()) << "a clip without a region list";
    c->SoundFontTextAsset = "voices/hero_voice_regions";
    // The list is loaded by this call, not by setting its name, so it is called again after each
    // change of name.
    c->InitSoundFont(nullptr, false);
    EXPECT_TRUE(c->IsVoiceEnabled()) << "the generated voice bank";
    ASSERT_TRUE(c->soundFontData);
    // The generated list has three regions.
    EXPECT_EQ(c->soundFontData->Items.size(), 3u);
    // The voice was enabled a moment ago, so this also shows that a failed load does not leave the
    // earlier regions in use.
    c->SoundFontTextAsset = "voices/no_such_regions";
    c->InitSoundFont(nullptr, true);
    EXPECT_FALSE(c->IsVoiceEnabled()) << "no usable region, even when forced";
}

} // namespace
} // namespace game
