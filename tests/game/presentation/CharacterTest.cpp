#include "game/presentation/Character.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CharacterNames, TypeAndNameFromText) {
    struct Case {
        const char* text;
        int type;
    } cases[] = {{"partner", 2}, {" Rival ", 1}, {"OPPONENT", 1}, {"2", 2},          {"-3", -3},
                 {"12abc", 0},   {"", 0},        {"hero", 0},     {"99999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(Character::GetCharacterType(c.text), c.type) << c.text;
    EXPECT_EQ(Character::GetCharacterName("  Boy Friend \t"), "boy friend");
}

class CharacterTest : public testsupport::EngineTest {};

TEST_F(CharacterTest, PosesFollowMirroredLanesAndRolesSetTheMirror) {
    auto* c = engine::GameObject::Create("c")->AddComponent<Character>();
    c->isHeroPrefab = true;
    c->SetSwapDirection(CharacterType::Opponent);
    EXPECT_TRUE(c->isSwapCharacter);
    c->Sing(0);
    EXPECT_EQ(c->currentPose, "Sing3");
    c->SingLongStart(7);
    EXPECT_EQ(c->currentPose, "SingLongStart4");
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
    EXPECT_EQ(c->GetFootPosition(), engine::Vec3());
    auto* marker = engine::GameObject::Create("marker");
    marker->transform()->SetLocalPosition({0, -1, 0});
    c->SetFootTransform(marker); // no foot yet: a copy under the character, named "foot"
    ASSERT_TRUE(c->footTranform);
    EXPECT_EQ(c->footTranform->name, "foot");
    EXPECT_EQ(c->footTranform->transform()->parent(), go->transform());
    c->SetPosition(engine::Vec3(5, 0, 0));
    EXPECT_EQ(c->GetFootPosition(), engine::Vec3(5, 0, 0));
    EXPECT_EQ(go->transform()->position(), engine::Vec3(5, 1, 0));
    c->SetFootTransform(nullptr);
    EXPECT_EQ(c->GetFootPosition(), engine::Vec3(5, 0, 0));
}

} // namespace
} // namespace game
