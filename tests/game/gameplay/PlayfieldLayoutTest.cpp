// What a player sees of the "Game" scene stays readable: notes appear below the HUD's info line,
// the health bar's icons stay on screen at full and at no health, and judgement texts stay on
// screen when the camera follows a singer and do not print over each other.

#include "GameSceneFixture.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/TextScoreBonusEffect.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class PlayfieldLayoutTest : public GameSceneTest {
protected:
    engine::Rect ScreenRect(engine::GameObject* object) const {
        return engine::ui::RectTransform::Ensure(object)->GetScreenRect();
    }
};

TEST_F(PlayfieldLayoutTest, NotesAppearBelowTheInfoLine) {
    FixtureSong song;
    song.notes = {{1500, 0}, {1500, 3}};
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([this] { return BoxAt(1.5f) != nullptr; }, 300));
    GameController* gc = Controller();
    const engine::Rect info = ScreenRect(gc->gameUI->textInfo->gameObject());
    for (int lane : {0, 3}) {
        BoxBase* box = nullptr;
        for (SceneObjectPool* pool : gc->BoxPools())
            for (const auto& handle : pool->activeObjects())
                if (auto* b = handle ? handle->GetComponent<BoxBase>() : nullptr; b && b->lane == lane)
                    box = b;
        ASSERT_NE(box, nullptr);
        // The arrow's top edge, on the frame it appeared.
        const engine::Rect arrow = box->icon->bounds();
        const float top = gc->mainCamera->WorldToScreenPoint({arrow.x, arrow.y + arrow.height, 0}).y;
        EXPECT_LT(top, info.y) << "lane " << lane;
    }
}

TEST_F(PlayfieldLayoutTest, HealthIconsStayOnScreenAtFullAndAtNoHealth) {
    FixtureSong song;
    song.notes = {{3000, 0}};
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    HealthBar* bar = gc->healthBar.Get();
    const float width = static_cast<float>(gc->mainCamera->pixelWidth());
    for (float health : {bar->MAX_HEALTH, 0.0f}) {
        SCOPED_TRACE(health);
        bar->SetPlayerHealth(health);
        Frames(40); // the bar moves over half a second
        for (engine::ui::Image* icon : {bar->myIcon.Get(), bar->opIcon.Get()}) {
            const engine::Rect r = ScreenRect(icon->gameObject());
            EXPECT_GE(r.x, 0.0f) << icon->gameObject()->name;
            EXPECT_LE(r.x + r.width, width) << icon->gameObject()->name;
        }
    }
}

TEST_F(PlayfieldLayoutTest, JudgementTextsStayOnScreenAndOneAtATime) {
    FixtureSong song;
    song.notes = {{3000, 0}};
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    TextScoreBonusEffect* first = gc->SpawnScoreTextEffect();
    ASSERT_NE(first, nullptr);
    first->PlayEffectByState(Judgement::PERFECT, "1", "0ms", 121);
    // While it shows, the camera follows a singer by moving the stage aside, as far as this.
    gc->background->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    Frames(5);
    EXPECT_NEAR(first->transform()->position().x, gc->scoreTextPosition.x, 1e-4f);
    const float x = gc->mainCamera->WorldToScreenPoint(first->transform()->position()).x;
    EXPECT_GT(x, 0.25f * static_cast<float>(gc->mainCamera->pixelWidth()));
    EXPECT_LT(x, 0.75f * static_cast<float>(gc->mainCamera->pixelWidth()));

    // A quick second hit replaces the first text instead of printing over it.
    TextScoreBonusEffect* second = gc->SpawnScoreTextEffect();
    second->PlayEffectByState(Judgement::GOOD, "2", "10ms", 122);
    int shown = 0;
    for (const auto& handle : gc->textTouchEffPool->activeObjects())
        if (handle && handle->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(second->gameObject()->activeInHierarchy());
}

} // namespace
} // namespace game::test
