#include "game/scenes/HomeScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/LanguageEvents.h"
#include "game/screens/HomeController.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::GameDifficulty;

namespace {
class HomeSceneTest : public testsupport::EngineTest {};
} // namespace

TEST_F(HomeSceneTest, EveryDifficultyUpToHellCanBeChosenAndTheChoiceIsShown) {
    game::RegisterHomeScene();
    SceneManager::LoadScene("Home");
    Frames(1);
    auto* home = FindObjectOfType<game::HomeController>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->txtDifficulty->text(), "Difficulty: Normal");
    const char* names[] = {"Easy", "Normal", "Hard", "Hell"};
    for (int chosen = 3; chosen >= 0; --chosen) {
        SCOPED_TRACE(names[chosen]);
        ASSERT_TRUE(home->btnDifficulty[static_cast<std::size_t>(chosen)]);
        home->btnDifficulty[static_cast<std::size_t>(chosen)]->Press();
        Frames(1);
        EXPECT_EQ(home->difficulty, static_cast<GameDifficulty>(chosen));
        EXPECT_EQ(home->txtDifficulty->text(), std::string("Difficulty: ") + names[chosen]);
        // The chosen button is lit, the others dimmed.
        for (int i = 0; i < 4; ++i) {
            const Color tint = home->btnDifficulty[static_cast<std::size_t>(i)]->colors.normalColor;
            if (i == chosen)
                EXPECT_EQ(tint, Color::White()) << names[i];
            else
                EXPECT_LT(tint.r, 0.7f) << names[i];
        }
    }
}

TEST_F(HomeSceneTest, TheMenuButtonsFollowALanguageChange) {
    game::RegisterHomeScene();
    SceneManager::LoadScene("Home");
    Frames(1);
    auto caption = [](const char* button) {
        engine::GameObject* go = engine::GameObject::Find(button);
        return go ? go->GetComponentInChildren<engine::ui::Text>()->text() : std::string("(none)");
    };
    ASSERT_EQ(caption("Achievements"), "Achievements");
    game::SettingController::CurrentLanguage(5); // ja
    game::onLanguageChanged.Emit();
    EXPECT_EQ(caption("Achievements"), "実績");
    EXPECT_EQ(caption("Hell"), "地獄");
    game::SettingController::CurrentLanguage(1);
    game::onLanguageChanged.Emit();
    EXPECT_EQ(caption("Achievements"), "Achievements");
}
