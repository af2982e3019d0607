// Edge pinning against the main camera, the beat pulse of an image, and the best-score label.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Text.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/LanguageEvents.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/presentation/widgets/ImageScaleTick.h"
#include "game/presentation/widgets/WorldObjectPositionController.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>

namespace {
using game::ImageScaleTick;
using game::ScreenAnchor;
using game::WorldObjectPositionController;

class DisplayComponentsTest : public testsupport::EngineTest {};

TEST_F(DisplayComponentsTest, APinnedObjectStandsAtItsEdgeLessItsOffsetAndKeepsItsZ) {
    auto* camObject = engine::GameObject::Create("Main Camera");
    // The pinned objects are not handed a camera; this tag is how the main one is found.
    camObject->tag = "MainCamera";
    auto* camera = camObject->AddComponent<engine::gfx::Camera>();
    // This is half the height of the view, so top is 5 and right is 5 times width over height, or
    // 2.8125 on a 1080x1920 screen.
    camera->orthographicSize = 5;
    const engine::Vec3 topRight = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), 0});
    const float right = topRight.x, top = topRight.y;
    const float left = -right, bottom = -top; // the camera sits at the origin
    // The offset is subtracted on each pinned axis and is not mirrored: at the left edge, -2.8125
    // - 0.5 = -3.3125 lies outside the view. An axis that is not pinned keeps its start value
    // without the offset, as x = 1 does for TOP_CENTER.
    struct Case {
        ScreenAnchor anchor;
        float x, y; // expected, from a start at (1, 2, 7) with offset (0.5, 0.5)
    } const cases[] = {
        {ScreenAnchor::TOP_RIGHT, right - 0.5f, top - 0.5f},
        {ScreenAnchor::TOP_LEFT, left - 0.5f, top - 0.5f},
        {ScreenAnchor::BOTTOM_LEFT, left - 0.5f, bottom - 0.5f},
        {ScreenAnchor::BOTTOM_RIGHT, right - 0.5f, bottom - 0.5f},
        {ScreenAnchor::TOP_CENTER, 1, top - 0.5f},
        {ScreenAnchor::BOTTOM_CENTER, 1, bottom - 0.5f},
        {ScreenAnchor::MIDDLE_LEFT, left - 0.5f, 2},
        {ScreenAnchor::MIDDLE_RIGHT, right - 0.5f, 2},
        {ScreenAnchor::MIDDLE_CENTER, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto* go = engine::GameObject::Create("Pinned");
        go->transform()->SetPosition({1, 2, 7});
        // The place is worked out on waking, so the object sleeps until the anchor and offset are
        // set.
        go->SetActive(false);
        auto* pin = go->AddComponent<WorldObjectPositionController>();
        pin->anchor = c.anchor;
        pin->SetOffsetPosition({0.5f, 0.5f, 0});
        go->SetActive(true); // placed when it wakes
        const engine::Vec3 p = go->transform()->position();
        EXPECT_NEAR(p.x, c.x, 1e-4f);
        EXPECT_NEAR(p.y, c.y, 1e-4f);
        // Compared exactly, because z is carried over and not computed.
        EXPECT_EQ(p.z, 7.0f);
    }
}

TEST_F(DisplayComponentsTest, ABeatPulsesTheImageOutAndBackAndABeatMidPulseStartsAgain) {
    auto* go = engine::GameObject::Create("Title");
    // The scale is set before the component is added, since that is when the pulse takes the scale
    // it later returns to.
    go->transform()->SetLocalScale({2, 2, 1});
    auto* pulse = go->AddComponent<ImageScaleTick>();
    pulse->scale = {3, 3};
    pulse->time = 0.5f;
    EXPECT_EQ(pulse->baseScale, (engine::Vec2{2, 2}));
    // The widest the image gets over `frames` frames.
    const auto peak = [&](int frames) {
        // Samples once after each frame, so the true peak can fall between two samples; the checks
        // on it allow 0.02 for that.
        float widest = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            widest = std::max(widest, go->transform()->localScale().x);
        }
        return widest;
    };
    pulse->Tick(100);
    // 40 frames are about 0.67 s, longer than the pulse's time of 0.5 s, so the peak lies inside
    // the window.
    EXPECT_NEAR(peak(40), 3.0f, 0.02f); // out to the target in the first half
    Frames(40);                         // and back to its own scale in the second
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 1e-3f);

    pulse->Tick(100);
    Frames(15); // on the way out
    const float mid = go->transform()->localScale().x;
    EXPECT_GT(mid, 2.0f);
    EXPECT_LT(mid, 3.0f);
    pulse->Tick(100); // snaps back, then grows again
    // No frame has run since the beat, so Tick itself put the scale back. Starting from the base
    // and not from the half-grown size keeps quick beats from adding up.
    EXPECT_EQ(go->transform()->localScale().x, 2.0f);
    EXPECT_NEAR(peak(40), 3.0f, 0.02f);
    // The pulse's scale has two parts, and the image's z must come through untouched.
    EXPECT_EQ(go->transform()->localScale().z, 1.0f);
}

TEST_F(DisplayComponentsTest, TheBestScoreLabelShowsTheStoredBestWithSeparatorsOrHidesItself) {
    // The same key is stored under two modes with different scores, so a label that ignored the
    // mode would show the wrong one.
    game::PlayerDataStore::TrySetHighScore(game::GameMode::FreePlay, "kites", 1234567);
    game::PlayerDataStore::TrySetHighScore(game::GameMode::StoryMode, "kites", 7);
    auto* go = engine::GameObject::Create("Highscore");
    // The text sits on a child and is in place before HighScore is added, which has to find it
    // there without being given it.
    auto* child = engine::GameObject::Create("Label", go->transform());
    auto* text = child->AddComponent<engine::ui::Text>();
    auto* best = go->AddComponent<game::HighScore>();
    // A null caption means the label is hidden and its text is not checked. The order matters: the
    // third case follows a hidden one, so it also shows that the label comes back.
    struct Case {
        game::GameMode mode;
        const char* key;
        bool shown;
        const char* caption;
    } const cases[] = {
        {game::GameMode::FreePlay, "kites", true, "HighScore: 1,234,567"},
        {game::GameMode::FreePlay, "never-played", false, nullptr},
        {game::GameMode::StoryMode, "kites", true, "HighScore: 7"},
        {game::GameMode::Challenge, "kites", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // After a hidden case this runs on an inactive object, so it must not rely on the object
        // being active to switch it on again.
        best->RefreshInfo(c.mode, c.key);
        EXPECT_EQ(go->activeSelf(), c.shown);
        if (c.caption) {
            EXPECT_EQ(text->text(), c.caption);
        }
    }
    // A language change refreshes the last key that had a score, not the hidden one.
    best->RefreshInfo(game::GameMode::FreePlay, "kites");
    game::PlayerDataStore::TrySetHighScore(game::GameMode::FreePlay, "kites", 2000000);
    // The event carries no mode or key, so the label has to remember its own and read the store
    // again. That is why the new score appears here without a RefreshInfo call.
    game::onLanguageChanged.Emit();
    EXPECT_EQ(text->text(), "HighScore: 2,000,000");
}

} // namespace
