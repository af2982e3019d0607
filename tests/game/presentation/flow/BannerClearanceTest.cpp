// Rows laid out from the top that keep clear of the bottom banner: they move up just enough, never
// onto the buttons above them, and keep the banner's space once it has shown.
#include "game/presentation/flow/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class BannerClearanceTest : public testsupport::EngineTest {
protected:
    engine::ui::RectTransform* Rect(engine::Transform* parent, float y, float height) {
        engine::GameObject* go = engine::GameObject::Create("rect", parent);
        auto* rect = engine::ui::RectTransform::Ensure(go);
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetSizeDelta({100, height});
        rect->SetAnchoredPosition({0, y});
        return rect;
    }
};

TEST_F(BannerClearanceTest, RowsRiseAsFarAsTheBannerAndTheRoomAboveAllow) {
    // A 1000-unit screen: a song button ending 600 from the top, rows from 700 to 960.
    BannerClearance::reserved = 0;
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    auto* root = engine::ui::RectTransform::Ensure(canvas);
    root->SetSizeDelta({640, 1000});
    auto* clearance = canvas->AddComponent<BannerClearance>();
    engine::ui::RectTransform* song = Rect(canvas->transform(), -550, 100);
    engine::ui::RectTransform* first = Rect(canvas->transform(), -720, 40);
    engine::ui::RectTransform* last = Rect(canvas->transform(), -920, 80);
    clearance->rows = {engine::Ref<engine::ui::RectTransform>(first),
                       engine::Ref<engine::ui::RectTransform>(last)};
    clearance->above = {engine::Ref<engine::ui::RectTransform>(song)};
    struct Case {
        float covered, lift;
    };
    const Case cases[] = {
        {30, 0},    // the lowest row ends 40 up: already clear
        {10, 0},    // a smaller banner than before keeps the space of the larger
        {90, 50},   // just enough
        {200, 100}, // the room up to the song button is 100
        {0, 100},   // the banner is gone: its space stays kept
    };
    for (const Case& c : cases) {
        clearance->Clear(c.covered);
        EXPECT_FLOAT_EQ(clearance->lift, c.lift) << c.covered;
        EXPECT_FLOAT_EQ(last->anchoredPosition().y, -920 + c.lift) << c.covered;
        EXPECT_FLOAT_EQ(first->anchoredPosition().y, -720 + c.lift) << c.covered;
        EXPECT_FLOAT_EQ(song->anchoredPosition().y, -550);
    }
}

} // namespace
} // namespace game::test
