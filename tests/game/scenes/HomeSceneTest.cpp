/*
 * Loads the home scene by name and checks what the player sees and can tap: button rectangles
 * against each other and the banner, captions after a language change, and which object takes a
 * tap at Start. The tests register the scene, load it and run a few frames before they read
 * anything. Buttons are found by object name, so the button captioned "Start" goes by "Enter". The
 * banner ratio and the language are global, so the fixture clears the first and the language test
 * puts back the second.
 */
#include "game/scenes/HomeScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/LanguageEvents.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/progression/rewards/GachaController.h"
#include "game/progression/rewards/GachaPopup.h"
#include "game/progression/rewards/LoginBonusController.h"
#include "game/progression/rewards/LoginBonusPopup.h"
#include "game/progression/rewards/RewardReceivedPopup.h"
#include "game/progression/rewards/RewardSystem.h"
#include "game/screens/HomeController.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
class HomeSceneTest : public testsupport::EngineTest {
protected:
    // The ratio is static and outlives the scene, so without this reset a test that raised the
    // banner would leave it up for the next one.
    void TearDown() override {
        game::BannerArea::heightDevideWidth = 0;
        testsupport::EngineTest::TearDown();
    }
};

// Strict comparisons let rectangles share an edge: x 0 with width 10 against x 10 gives 10 < 10,
// which is false, so the two do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
} // namespace

// The songs are reached through Start and mode select: the home screen lists none of them, and
// with the bottom banner up (the stand-in SDK's strip) no button it shows is covered by the banner
// or by another button.
TEST_F(HomeSceneTest, TheButtonsStandClearOfEachOtherAndOfTheBanner) {
    game::RegisterHomeScene();
    SceneManager::LoadScene("Home");
    // A strip lower than it is wide has a ratio below 1, which whole-number division would turn
    // into 0, hence the casts.
    game::BannerArea::heightDevideWidth = static_cast<float>(services::PlaceholderAdsSdk::BANNER_HEIGHT) /
                                          static_cast<float>(services::PlaceholderAdsSdk::BANNER_WIDTH);
    Frames(3);
    ASSERT_TRUE(game::BannerArea::ins);
    const Rect banner =
        game::BannerArea::ins->gameObject()->GetComponent<ui::RectTransform>()->GetScreenRect();
    // A banner without height could pass the overlap checks below without proving anything.
    ASSERT_GT(banner.height, 0.0f);

    std::vector<std::pair<std::string, Rect>> shown;
    // The screen's own buttons: those under an overlay of their own (intro, popups) cover the
    // screen on purpose while they are up.
    auto onOverlay = [](GameObject* go) {
        // The walk stops short of the root, so the canvas of the screen itself does not count.
        // Root canvas > panel > button gives false; root canvas > popup with its own canvas >
        // button gives true.
        for (Transform* t = go->transform()->parent(); t && t->parent(); t = t->parent())
            if (t->gameObject()->GetComponent<ui::Canvas>()) return true;
        return false;
    };
    for (ui::Button* button : FindObjectsOfType<ui::Button>()) {
        GameObject* go = button->gameObject();
        if (!go->activeInHierarchy() || onOverlay(go)) continue;
        shown.emplace_back(go->name, go->GetComponent<ui::RectTransform>()->GetScreenRect());
    }
    std::vector<std::string> names;
    for (const auto& [name, rect] : shown) names.push_back(name);
    for (const char* entry : {"Enter", "Characters", "Achievements", "Settings"})
        EXPECT_NE(std::find(names.begin(), names.end(), entry), names.end()) << entry;
    for (const char* gone : {"Tutorial", "Lantern Walk", "Easy", "Hell"})
        EXPECT_EQ(std::find(names.begin(), names.end(), gone), names.end()) << gone;

    // Starting j at i + 1 compares each pair once and never a button with itself: three buttons
    // give the pairs 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(Overlap(shown[i].second, banner)) << shown[i].first << " is under the banner";
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                << shown[i].first << " / " << shown[j].first;
    }
}

TEST_F(HomeSceneTest, TheMenuButtonsFollowALanguageChange) {
    game::RegisterHomeScene();
    SceneManager::LoadScene("Home");
    Frames(1);
    // Looks the button up anew on each call and answers "(none)" when there is none, so the
    // comparison fails with a readable value instead of a null dereference.
    auto caption = [](const char* button) {
        engine::GameObject* go = engine::GameObject::Find(button);
        return go ? go->GetComponentInChildren<engine::ui::Text>()->text() : std::string("(none)");
    };
    ASSERT_EQ(caption("Achievements"), "Achievements");
    game::SettingController::CurrentLanguage(5); // ja
    // No frame runs between the event and the next caption read, so the listeners have to change
    // their texts during Emit itself.
    game::onLanguageChanged.Emit();
    EXPECT_EQ(caption("Achievements"), "実績");
    EXPECT_NE(caption("Enter"), "Start");
    game::SettingController::CurrentLanguage(1);
    game::onLanguageChanged.Emit();
    EXPECT_EQ(caption("Achievements"), "Achievements");
    EXPECT_EQ(caption("Enter"), "Start");
}

// A popup opened from home takes the taps on the screen's buttons it covers: Start under the
// login bonus, the gacha wheel and the reward popup stays unreachable while they are up.
TEST_F(HomeSceneTest, ThePopupsCoverTheStartButton) {
    game::RegisterHomeScene();
    SceneManager::LoadScene("Home");
    Frames(3);
    GameObject* start = nullptr;
    // One pass finds Start and ends the intro. When no SkipIntro button exists, nothing is
    // pressed.
    for (ui::Button* button : FindObjectsOfType<ui::Button>()) {
        if (button->gameObject()->name == "Enter") start = button->gameObject();
        if (button->gameObject()->name == "SkipIntro") button->Press(); // a first run's intro
    }
    Frames(2);
    ASSERT_NE(start, nullptr);
    // Taken once, before a popup is open, and used for all the raycasts below.
    const Vec2 point = start->GetComponent<ui::RectTransform>()->GetScreenRect().Center();

    auto* login = FindObjectOfType<game::LoginBonusController>();
    auto* gacha = FindObjectOfType<game::GachaController>();
    ASSERT_TRUE(login && gacha && game::RewardSystem::ins);
    // Each opener returns the popup's own object, so the loop can ask whether the hit lies under
    // it. The loop closes nothing between cases, so each popup has to come out in front of those
    // opened before it.
    struct Case {
        const char* name;
        std::function<GameObject*()> open;
    } cases[] = {
        {"login bonus",
         [&]() -> GameObject* {
             login->btnLoginBonus->GetComponent<ui::Button>()->Press();
             return login->loginBonusPopup->gameObject();
         }},
        {"gacha wheel",
         [&]() -> GameObject* { return gacha->OpenGachaPopup(game::GachaMaster{})->gameObject(); }},
        {"reward",
         [&]() -> GameObject* {
             game::RewardReceivedPopup* popup = game::RewardSystem::ins->rewardReceivedPopup.Get();
             popup->ShowRewardPopup("100 coins");
             return popup->gameObject();
         }},
    };
    for (const Case& c : cases) {
        GameObject* popup = c.open();
        Frames(2);
        ASSERT_TRUE(popup->activeInHierarchy()) << c.name;
        GameObject* hit = ui::RaycastUi(point).gameObject;
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_TRUE(hit->transform()->IsChildOf(popup->transform()))
            << c.name << ": the tap at Start reaches " << hit->name;
    }
    // The reward a wheel grants shows above the wheel it came from.
    GameObject* hit = ui::RaycastUi(point).gameObject;
    EXPECT_TRUE(hit &&
                hit->transform()->IsChildOf(game::RewardSystem::ins->rewardReceivedPopup->transform()));
}
