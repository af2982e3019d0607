/*
 * Takes a panel through a full round of its animation: hidden on waking, at rest after the way in,
 * and hidden again after HideAnimation. The rest state is what the panel had before it woke, and
 * the hidden state is worked out from it. An object without a rectangle is left alone.
 */
#include "game/presentation/widgets/ShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using game::ShowAnimation;
using game::ShowAnimType;

namespace {
class ShowAnimationTest : public testsupport::EngineTest {};
} // namespace

TEST_F(ShowAnimationTest, HiddenStatesAndTheWayBackToRest) {
    struct Case {
        ShowAnimType type;
        engine::Vec2 hiddenPosition;
        float hiddenScale;
    };
    // Rest is (100, 40) at scale 1. A move shifts one axis by 3000, so from the left x is 100 -
    // 3000 = -2900 and from the top y is 40 + 3000 = 3040. A zoom keeps the position and changes
    // only the scale.
    const Case cases[] = {
        {ShowAnimType::ZOOM_IN, {100, 40}, 5.0f},
        {ShowAnimType::ZOOM_OUT, {100, 40}, 0.0f},
        {ShowAnimType::MOVE_FROM_LEFT, {-2900, 40}, 1.0f},
        {ShowAnimType::MOVE_FROM_RIGHT, {3100, 40}, 1.0f},
        {ShowAnimType::MOVE_FROM_BOTTOM, {100, -2960}, 1.0f},
        {ShowAnimType::MOVE_FROM_TOP, {100, 3040}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::GameObject* go = engine::GameObject::Create("Panel");
        // Kept inactive during setup, because the component reads its type and the rest position
        // as it wakes.
        go->SetActive(false);
        auto* rect = engine::ui::RectTransform::Ensure(go);
        rect->SetAnchoredPosition({100, 40});
        auto* anim = go->AddComponent<ShowAnimation>();
        anim->showAnimType = c.type;
        anim->timeAnim = 0.2f;
        go->SetActive(true); // wakes in the hidden state, then animates back
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.hiddenPosition.x);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.hiddenPosition.y);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.hiddenScale);
        // Twenty frames at 60 per second last about 0.33 s, well past the 0.2 s animation.
        Frames(20);
        EXPECT_NEAR(rect->anchoredPosition().x, 100, 1e-3);
        EXPECT_NEAR(rect->anchoredPosition().y, 40, 1e-3);
        EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4);
        anim->HideAnimation();
        Frames(20);
        EXPECT_NEAR(rect->anchoredPosition().x, c.hiddenPosition.x, 1e-3);
        EXPECT_NEAR(go->transform()->localScale().x, c.hiddenScale, 1e-4);
    }
}

TEST_F(ShowAnimationTest, WithoutARectNothingMoves) {
    engine::GameObject* go = engine::GameObject::Create("Plain");
    auto* anim = go->AddComponent<ShowAnimation>();
    anim->showAnimType = ShowAnimType::ZOOM_IN;
    Frames(2);
    // A zoom in would have put the scale at 5 on a panel, so 1 shows that it was skipped.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}
