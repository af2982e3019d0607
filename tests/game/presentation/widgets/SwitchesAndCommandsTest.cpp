#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/presentation/triggers/SceneTriggers.h"
#include "game/presentation/widgets/GameObjectAnimation.h"
#include "game/presentation/widgets/ObjectEnableConditions.h"
#include "game/presentation/widgets/SmallWidgets.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;
using namespace game;

namespace {

class SwitchesTest : public testsupport::EngineTest {
protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("ostrebay-switches-") + std::to_string(::getpid()));
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(store::PreferenceStore::OpenDefault(folder / "prefs.db"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(folder);
    }
    class Fixed : public BaseObjectEnableCondition {
    public:
        ENGINE_COMPONENT(Fixed)
        bool holds = true;
        int asked = 0;
        bool IsEnabled() override {
            ++asked;
            return holds;
        }
    };
};

TEST_F(SwitchesTest, RemoteSwitchAndConditionsDecideTogether) {
    struct Case {
        const char* remote; // kept remote value of "ONOTEUP"; null for none
        bool group;
        bool first, second;
        bool shown;
        int secondAsked;
    };
    const Case cases[] = {
        {"0", false, true, true, false, 0}, // the switch alone hides it
        {"1", false, true, true, true, 1},   {nullptr, false, true, true, true, 1}, // DEFAULT 1
        {"1", false, false, true, false, 0}, // no condition after the first false one is asked
        {"2", true, true, true, true, 1},    {"3", true, true, true, true, 1},
        {"1", true, true, true, false, 0},
    };
    for (const Case& c : cases) {
        auto& prefs = store::PreferenceStore::Default();
        if (c.remote)
            prefs.SetString("ONOTEUP", c.remote);
        else
            prefs.DeleteKey("ONOTEUP");
        GameObject* go = GameObject::Create("switched");
        ObjectEnableController* controller = c.group ? go->AddComponent<GroupObjectEnableController>()
                                                     : go->AddComponent<ObjectEnableController>();
        if (c.group) static_cast<GroupObjectEnableController*>(controller)->objectEnableConfigValues = {2, 3};
        controller->name = RemoteSwitch::NOTE_UP_MODE;
        auto* first = GameObject::Create("c1")->AddComponent<Fixed>();
        auto* second = GameObject::Create("c2")->AddComponent<Fixed>();
        first->holds = c.first;
        second->holds = c.second;
        controller->othersObjectEnableCondition = {first, second};
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.shown) << (c.remote ? c.remote : "none") << " group " << c.group;
        EXPECT_EQ(second->asked, c.secondAsked) << (c.remote ? c.remote : "none") << " group " << c.group;
    }
}

TEST_F(SwitchesTest, OneTimeClickStaysGoneOnceClicked) {
    GameObject* hint = GameObject::Create("hint-new-song");
    auto* once = hint->AddComponent<OneTimeClick>();
    Frames(1);
    EXPECT_TRUE(hint->activeSelf());
    once->Click();
    EXPECT_FALSE(hint->activeSelf());
    GameObject* again = GameObject::Create("hint-new-song");
    again->AddComponent<OneTimeClick>();
    Frames(1);
    EXPECT_FALSE(again->activeSelf());
    once->ResetClick();
    GameObject* reset = GameObject::Create("hint-new-song");
    reset->AddComponent<OneTimeClick>();
    Frames(1);
    EXPECT_TRUE(reset->activeSelf());
}

TEST(RotateCommandText, ReadsOrRefuses) {
    struct Case {
        const char* text;
        bool reads;
        float z, duration;
        int loops;
    };
    const Case cases[] = {
        {"0,0,360:1:-1", true, 360, 1, -1},
        {"0,0,-90.5:0.25:3", true, -90.5f, 0.25f, 3},
        {" 0, 0, 720 : 2 : 1", true, 720, 2, 1},
        {"0,0,360:1", false, 0, 0, 0},
        {"0;0;360:1:1", false, 0, 0, 0},
        {"0,0,360:1:0", false, 0, 0, 0},
        {"0,0,3,60:1:1", false, 0, 0, 0},
        {"0,0,360:0:-1", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"0,0,1e3:x:1", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = RotateCommand::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.reads) << c.text;
        if (!parsed) continue;
        EXPECT_FLOAT_EQ(parsed->angles.z, c.z) << c.text;
        EXPECT_FLOAT_EQ(parsed->duration, c.duration) << c.text;
        EXPECT_EQ(parsed->loops, c.loops) << c.text;
    }
}

TEST_F(SwitchesTest, RotateForEverTurnsOncePerSecondAndFiresEachTurn) {
    GameObject* go = GameObject::Create("wheel");
    auto* animation = go->AddComponent<GameObjectAnimation>();
    auto* trigger = go->AddComponent<LogicTrigger>();
    int turns = 0;
    trigger->OnTrigger.AddListener([&turns] { ++turns; });
    animation->SetLogicTrigger(trigger);
    animation->RotateObject("not a rotation"); // logged and ignored
    Frames(10);
    EXPECT_EQ(go->transform()->rotation(), 0.0f);
    animation->RotateObject("0,0,360:1:-1");
    Frames(30);
    EXPECT_NEAR(go->transform()->rotation(), 180.0f, 8.0f);
    Frames(30 + 180);
    EXPECT_EQ(turns, 4);
    animation->RotateObject("0,0,90:0.5:2");
    Frames(90);
    EXPECT_EQ(turns, 6);
    EXPECT_NEAR(go->transform()->rotation(), 90.0f, 1e-3f);
}

} // namespace
