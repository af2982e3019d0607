// The skills a skin lists: switched off by the remote value, and the coin factor the result reads.

#include "game/core/config/GameConfig.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// GameConfig::SKILL_ENABLE is static and outlives a test, so the fixture saves it and puts it
// back. A case can then switch skills off without affecting later tests.
class SkinSkillsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = GameConfig::SKILL_ENABLE;
        GameConfig::SKILL_ENABLE = 1;
    }
    void TearDown() override {
        GameConfig::SKILL_ENABLE = saved_;
        EngineTest::TearDown();
    }
    // The default of 2 matters for skills that are not coin bonuses: in "no coin bonus" both
    // skills carry xTimes 2 and the factor must still be 1, so a lookup that ignored the type
    // would be noticed.
    static SkillAsset Skill(const char* type, int xTimes = 2) {
        SkillAsset s;
        s.type = type;
        s.xTimes = xTimes;
        return s;
    }
    int saved_ = 0;
};

// With healing (2), coin 3 and coin 5 in the list the answer is 3: neither the first entry, the
// largest, nor a sum of 8.
TEST_F(SkinSkillsTest, TheCoinFactorIsTheFirstCoinBonusAndNeverBelowOne) {
    struct Case {
        const char* name;
        std::vector<SkillAsset> skills;
        int enable;
        int factor;
    } const cases[] = {
        {"no skills", {}, 1, 1},
        {"no coin bonus", {Skill(SkillAsset::AUTO_PLAY), Skill(SkillAsset::HEALING)}, 1, 1},
        {"the first coin bonus counts",
         {Skill(SkillAsset::HEALING), Skill(SkillAsset::INCREASE_COIN, 3),
          Skill(SkillAsset::INCREASE_COIN, 5)},
         1,
         3},
        {"skills switched off", {Skill(SkillAsset::INCREASE_COIN, 3)}, 0, 1},
        {"a factor of 0 would take the coins", {Skill(SkillAsset::INCREASE_COIN, 0)}, 1, 1},
        {"a negative factor would take coins away", {Skill(SkillAsset::INCREASE_COIN, -2)}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::SKILL_ENABLE = c.enable;
        auto resource = std::make_shared<CharacterResource>();
        resource->id = "hero-test";
        resource->skills = c.skills;
        SelectedCharacter hero(resource, CharacterType::Hero);
        EXPECT_EQ(hero.GetCoinMultiplier(), c.factor);
        // Switching skills off empties the whole list, not just the coin factor: one listed skill
        // gives a size of 0.
        EXPECT_EQ(hero.GetSkills().size(), c.enable >= 1 ? c.skills.size() : 0u);
    }
}

TEST_F(SkinSkillsTest, PackagedHeroesCarryTheirSkills) {
    auto heroes = SelectedCharacterResource::Instance()->heroes;
    ASSERT_TRUE(heroes);
    const CharacterResource* dawn = nullptr;
    // dawn points at a list element instead of copying it, so the list must stay alive and
    // unchanged until the last use below.
    for (const CharacterResource& r : heroes->Resources())
        if (r.id == "hero-dawn") dawn = &r;
    ASSERT_NE(dawn, nullptr);
    const std::vector<SkillAsset> skills = dawn->Skills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].type, SkillAsset::HEALING);
    EXPECT_EQ(skills[0].refillRate, 50.0f) << "an unlisted setting keeps its default";
    // The first skill is a healing one, so the factor of 3 has to come from the second.
    EXPECT_EQ(SelectedCharacter(std::make_shared<CharacterResource>(*dawn), CharacterType::Hero)
                  .GetCoinMultiplier(),
              3);
}

} // namespace
} // namespace game
