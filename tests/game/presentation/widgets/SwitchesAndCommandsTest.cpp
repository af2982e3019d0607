/*
 * Exercises small interface components, mostly by setting their fields, running engine frames and
 * reading the objects back. They cover switches decided by remote values and conditions, a hint
 * that goes away for good, rotations given as text, overlap detectors, clip triggers, show
 * animations on plain transforms, drawn lines and tinting. Only SwitchesTest opens a preference
 * store, since remote values and clicks are kept there. Where a component reads its fields as it
 * starts or wakes, they are set before the first frame or activation.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/triggers/SceneTriggers.h"
#include "game/presentation/widgets/GameObjectAnimation.h"
#include "game/presentation/widgets/LinePathUI.h"
#include "game/presentation/widgets/ObjectEnableConditions.h"
#include "game/presentation/widgets/ShowAnimationTranform.h"
#include "game/presentation/widgets/SmallWidgets.h"
#include "game/presentation/widgets/UIColliderDetector.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;
using namespace game;

namespace {

class SwitchesTest : public testsupport::EngineTest {
protected:
    // The process id separates test runs that overlap in time. An id can come back later, so SetUp
    // empties the folder before use.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("ostrebay-switches-") + std::to_string(::getpid()));
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(store::PreferenceStore::OpenDefault(folder / "prefs.db"));
    }
    void TearDown() override {
        // Objects go first, then the store, then its files, so that nothing is deleted while still
        // in use.
        EngineTest::TearDown();
        store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(folder);
    }
    // A condition with a preset answer that counts how often it is asked, which makes skipped
    // conditions visible.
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
        // How often the second condition is asked during the one frame; 0 means the decision was
        // made before reaching it.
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
        // The store lasts through all the cases, so the case without a remote value has to delete
        // the key that the row before it set to 1.
        if (c.remote)
            prefs.SetString("ONOTEUP", c.remote);
        else
            prefs.DeleteKey("ONOTEUP");
        GameObject* go = GameObject::Create("switched");
        ObjectEnableController* controller = c.group ? go->AddComponent<GroupObjectEnableController>()
                                                     : go->AddComponent<ObjectEnableController>();
        // A group shows its object when the remote value is in this list. So 2 and 3 show it,
        // while 1, which shows an object under the plain controller, hides it here.
        if (c.group) static_cast<GroupObjectEnableController*>(controller)->objectEnableConfigValues = {2, 3};
        controller->name = RemoteSwitch::NOTE_UP_MODE;
        auto* first = GameObject::Create("c1")->AddComponent<Fixed>();
        auto* second = GameObject::Create("c2")->AddComponent<Fixed>();
        first->holds = c.first;
        second->holds = c.second;
        // Conditions are asked in this order, so a false first one keeps the second from being
        // asked.
        controller->othersObjectEnableCondition = {first, second};
        // The controller decides in this frame, so everything it reads is set by now. An asked
        // count of exactly 1 also shows that it does not decide twice.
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
    // A new object of the same name hides itself as it starts, so the click is remembered outside
    // the object that was clicked.
    GameObject* again = GameObject::Create("hint-new-song");
    again->AddComponent<OneTimeClick>();
    Frames(1);
    EXPECT_FALSE(again->activeSelf());
    // Works on the hint although it is already inactive. The click is forgotten, and the next
    // object made under that name stays visible.
    once->ResetClick();
    GameObject* reset = GameObject::Create("hint-new-song");
    reset->AddComponent<OneTimeClick>();
    Frames(1);
    EXPECT_TRUE(reset->activeSelf());
}

// The command reads as three angles separated by commas, then the duration, then the loop count,
// with colons between these parts. Spaces around the numbers are allowed. Parsing touches no
// engine object, so no fixture is needed.
TEST(RotateCommandText, ReadsOrRefuses) {
    struct Case {
        const char* text;
        bool reads;
        float z, duration;
        int loops;
    };
    // The refused rows each break one rule: loops missing, wrong separator, zero loops, a fourth
    // angle, zero duration, empty text, and a duration that is no number. A loop count of -1 is
    // accepted and means turning without end.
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
        // A refused command has no values to compare.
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
    // Thirty frames are half a second, so half a turn. One frame turns 360 / 60 = 6 degrees, and
    // the tolerance of 8 allows for being a frame early or late.
    Frames(30);
    EXPECT_NEAR(go->transform()->rotation(), 180.0f, 8.0f);
    // Together with the 30 frames before, this makes 240 frames or 4 seconds, hence four finished
    // turns and four triggers.
    Frames(30 + 180);
    EXPECT_EQ(turns, 4);
    // Replaces the endless turn. Two loops of half a second end after 60 of the 90 frames and add
    // two triggers, 4 + 2 = 6; if the old turn were still running, it would have added one more.
    animation->RotateObject("0,0,90:0.5:2");
    Frames(90);
    EXPECT_EQ(turns, 6);
    // The second loop starts over instead of adding to the first, so the wheel rests at 90 and not
    // at 180.
    EXPECT_NEAR(go->transform()->rotation(), 90.0f, 1e-3f);
}

} // namespace

namespace {

// Stands at the receiving end of a detector and counts how often it is fired.
class CountingTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(CountingTrigger)
    int fired = 0;
    void Trigger() override { ++fired; }
};

class UiDetectorsTest : public testsupport::EngineTest {};

TEST_F(UiDetectorsTest, BothFireOnceWhenTheyMeetAndAgainOnlyAfterParting) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto make = [canvas](const char* id, const char* other, Vec2 at) {
        GameObject* go = GameObject::Create(id, canvas->transform());
        auto* rt = ui::RectTransform::Ensure(go);
        // Both anchors at the centre make the size delta the full size and the position an offset
        // from the middle of the canvas.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(at);
        auto* detector = go->AddComponent<UIColliderDetector>();
        detector->myID = id;
        detector->otherIDs = {other};
        auto* trigger = go->AddComponent<CountingTrigger>();
        detector->triggers = {trigger};
        return std::pair{rt, trigger};
    };
    // Squares of 100 with centres 400 apart do not touch. Moving b to 50 makes them overlap by
    // half their width.
    auto [ra, ta] = make("a", "b", {0, 0});
    auto [rb, tb] = make("b", "a", {400, 0});
    // Lies exactly on a from the start, so its count of 0 shows that overlapping is not enough:
    // the ids have to match as well.
    auto [rc, tc] = make("c", "nobody", {0, 0}); // lists nobody, listed by nobody
    Frames(3);
    EXPECT_EQ(ta->fired, 0);
    rb->SetAnchoredPosition({50, 0});
    Frames(3);
    EXPECT_EQ(ta->fired, 1);
    EXPECT_EQ(tb->fired, 1);
    // The squares still overlap, and staying together must not fire again.
    Frames(3);
    EXPECT_EQ(ta->fired, 1);
    rb->SetAnchoredPosition({400, 0});
    // The detectors look once per frame, so b has to stay away for a while. Moved out and back
    // between two frames, the parting would go unnoticed and the second meeting would not fire.
    Frames(2);
    rb->SetAnchoredPosition({20, 0});
    Frames(2);
    EXPECT_EQ(ta->fired, 2);
    EXPECT_EQ(tb->fired, 2);
    EXPECT_EQ(tc->fired, 0);
    (void)ra;
    (void)rc;
}

} // namespace

namespace {
class ClipTriggerTest : public testsupport::EngineTest {};

TEST_F(ClipTriggerTest, ALargerCountIsLoweredOnceToTheClips) {
    auto* trigger = GameObject::Create("clips")->AddComponent<AnimationClipTrigger>();
    for (int i = 0; i < 3; ++i)
        trigger->animations.emplace_back(GameObject::Create("clip")->AddComponent<anim::Animator>());
    // More than the three clips there are. Trigger lowers the field itself to 3, not just a copy
    // for this call.
    trigger->numAnimationRandom = 5;
    trigger->Trigger();
    EXPECT_EQ(trigger->numAnimationRandom, 3);
    EXPECT_EQ(trigger->animations.size(), 3u);
    // With two clips left, the stored 3 is too large again and is lowered to 2 on the next call.
    trigger->animations.pop_back();
    trigger->Trigger();
    EXPECT_EQ(trigger->numAnimationRandom, 2);
}
} // namespace

namespace {
class PlainShowTest : public testsupport::EngineTest {};

TEST_F(PlainShowTest, HiddenStatesOfAPlainObjectAndTheWayBack) {
    struct Case {
        ShowAnimType kind;
        Vec3 hiddenPosition, hiddenScale;
    };
    // Moves shift one axis by 3000 from the rest position (100, 5, 0), so the top one gives y =
    // 3005. Zooming in starts at five times the size. A shake hides nothing, so its hidden state
    // equals rest.
    const Case cases[] = {
        {ShowAnimType::MOVE_FROM_LEFT, {-2900, 5, 0}, {1, 1, 1}},
        {ShowAnimType::MOVE_FROM_TOP, {100, 3005, 0}, {1, 1, 1}},
        {ShowAnimType::ZOOM_IN, {100, 5, 0}, {5, 5, 5}},
        {ShowAnimType::SHAKE, {100, 5, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("panel");
        // Set before the object wakes, because the hidden state is computed from the position
        // found then.
        go->transform()->SetLocalPosition({100, 5, 0});
        go->SetActive(false);
        auto* show = go->AddComponent<ShowAnimationTranform>();
        show->showAnimType = c.kind;
        go->SetActive(true);
        EXPECT_EQ(show->HiddenPosition(), c.hiddenPosition) << static_cast<int>(c.kind);
        EXPECT_EQ(show->HiddenScale(), c.hiddenScale) << static_cast<int>(c.kind);
        Frames(40);
        EXPECT_NEAR(go->transform()->localPosition().x, 100, 1e-3f) << static_cast<int>(c.kind);
        EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-3f) << static_cast<int>(c.kind);
    }
}
} // namespace

namespace {
class LinePathTest : public testsupport::EngineTest {};

TEST_F(LinePathTest, EachPairOfPointsBecomesAPieceBetweenThem) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* prefab = GameObject::Create("line", canvas->transform());
    prefab->AddComponent<ui::Image>();
    // The prefab only serves as the pattern for the pieces, so it is not shown itself.
    prefab->SetActive(false);
    auto* path = canvas->AddComponent<LinePathUI>();
    path->linePrefab = prefab->GetComponent<ui::Image>();
    path->container = canvas;
    path->AddPoint({0, 0, 0});
    path->AddPoint({100, 0, 0});
    path->AddPoint({100, 60, 0});
    path->DrawLines();
    // Each neighbouring pair of points gives one piece, so three points give two.
    ASSERT_EQ(path->segments.size(), 2u);
    auto* first = ui::RectTransform::Ensure(path->segments[0]->gameObject());
    auto* second = ui::RectTransform::Ensure(path->segments[1]->gameObject());
    // A piece is as long as the distance between its points and 5 thick. The level one is 100 by
    // 5, while the upright one is 5 by 60 and sits at the middle of its points, (0 + 60) / 2 = 30.
    EXPECT_EQ(first->sizeDelta(), (Vec2{100, 5}));
    EXPECT_EQ(second->sizeDelta(), (Vec2{5, 60}));
    EXPECT_EQ(path->segments[1]->transform()->localPosition(), (Vec3{100, 30, 0}));
    // Set after drawing, so the colour has to reach the pieces that already exist.
    path->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(path->segments[0]->color, Color(1, 0, 0, 1));
}
} // namespace

namespace {
class TintTest : public testsupport::EngineTest {};

TEST_F(TintTest, APaletteOfNoneOrOneColourNeverStalls) {
    auto* sprite = GameObject::Create("tinted")->AddComponent<gfx::SpriteRenderer>();
    auto* tint = sprite->gameObject()->AddComponent<ChangeMaterialColor>();
    tint->targetMaterial = sprite;
    tint->ChangeColor(); // no colours: kept as it is
    EXPECT_EQ(sprite->color, Color::White());
    tint->colors = {Color(0, 0, 1, 1)};
    // With a single colour there is no different one to change to. A search that insisted on
    // another would not end, so the call has to settle for this one.
    tint->ChangeColor();
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 1));
}
} // namespace
