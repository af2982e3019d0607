// The landscape game scene played: each note falls onto its owner's tap area, only the player's
// area takes touches and shows presses, the opponent's area is faded, the information line stands on
// one line, and the screen is turned for the song and back for the result.

#include "GameSceneFixture.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Window.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/modes/landscape/LandscapeGameController.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class LandscapePlayTest : public GameSceneTest {
protected:
    void TearDown() override {
        LevelController::Instance()->isSelectTapArea1 = true;
        GameSceneTest::TearDown();
    }

    LandscapeGameController* Landscape() const {
        return dynamic_cast<LandscapeGameController*>(Controller());
    }

    static float AnchorX(const std::vector<engine::Ref<engine::GameObject>>& anchors, int lane) {
        return anchors[static_cast<std::size_t>(lane)]->transform()->position().x;
    }

    // A touch at a world x on the receptor line, down in the next frame and up in the one after.
    void TouchAt(float worldX) {
        LandscapeGameController* gc = Landscape();
        const engine::Vec3 screen = gc->mainCamera->WorldToScreenPoint({worldX, LineY(), 0});
        auto script = std::make_shared<engine::input::ScriptedInput>();
        using When = engine::input::ScriptedInput::When;
        script->Down(When::Frame(1), 8, {screen.x, screen.y});
        script->Up(When::Frame(2), 8);
        script->Play();
    }

    static bool ShowsPress(const TapAreaController* set, int lane) {
        const auto& sprite = set->sNotesLayer1[static_cast<std::size_t>(lane)]->sprite;
        return sprite.texture == set->pressSprites[static_cast<std::size_t>(lane)].texture;
    }
};

TEST_F(LandscapePlayTest, NotesFallToTheirOwnersAreaAndOnlyThePlayersAreaTakesTouches) {
    LevelController::Instance()->isSelectTapArea1 = false; // the player takes the right-hand area 2
    FixtureSong song;
    song.notes = {{2000, 1, 0, true}, {2000, 2, 0, false}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::FreePlayLandscape);
    ASSERT_TRUE(RunUntilPlaying());
    LandscapeGameController* gc = Landscape();
    ASSERT_NE(gc, nullptr);
    EXPECT_TRUE(engine::gfx::Window::Instance().isLandscape());

    ASSERT_TRUE(RunUntil([this] { return BoxAt(2.0f) != nullptr; }, 300));
    for (SceneObjectPool* pool : gc->BoxPools())
        for (const auto& handle : pool->activeObjects()) {
            const BoxBase* box = handle ? handle->GetComponent<BoxBase>() : nullptr;
            if (!box) continue;
            const auto& owner = box->isOpponent ? gc->defaulBoxPos : gc->defaultBoxPos2;
            EXPECT_FLOAT_EQ(box->transform()->position().x, AnchorX(owner, box->lane))
                << (box->isOpponent ? "opponent" : "player") << " note of lane " << box->lane;
        }

    // The opponent's area is faded; the player's is not.
    EXPECT_FLOAT_EQ(gc->tapAreaController->sNotesLayer1[0]->color.a,
                    LandscapeGameController::OPPONENT_AREA_ALPHA);
    EXPECT_GT(gc->tapAreaController2->sNotesLayer1[0]->color.a, LandscapeGameController::OPPONENT_AREA_ALPHA);

    // A touch over the opponent's lanes while a player note is on screen is no press: no wrong tap,
    // no press shown anywhere.
    const float health = gc->healthBar->currentHealth;
    TouchAt(AnchorX(gc->defaulBoxPos, 1));
    Frames(3);
    EXPECT_EQ(gc->missCount, 0);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, health);
    EXPECT_FALSE(ShowsPress(gc->tapAreaController.Get(), 1));
    EXPECT_FALSE(ShowsPress(gc->tapAreaController2.Get(), 1));

    // A press beside the note on the player's area shows there only.
    TouchAt(AnchorX(gc->defaultBoxPos2, 3));
    Frames(2);
    EXPECT_LT(gc->healthBar->currentHealth, health) << "a wrong tap on the player's area counts";
    EXPECT_TRUE(ShowsPress(gc->tapAreaController2.Get(), 3));
    EXPECT_FALSE(ShowsPress(gc->tapAreaController.Get(), 3));

    // A lane key presses the player's lane too (the left key: the left lane of area 2).
    Frames(12);
    auto keys = std::make_shared<engine::input::ScriptedInput>();
    using When = engine::input::ScriptedInput::When;
    keys->Key(When::Frame(1), engine::input::KeyCode::D, true);
    keys->Key(When::Frame(4), engine::input::KeyCode::D, false);
    keys->Play();
    Frames(3);
    EXPECT_TRUE(ShowsPress(gc->tapAreaController2.Get(), 0));
    EXPECT_FALSE(ShowsPress(gc->tapAreaController.Get(), 0));
    Frames(2);

    // The player's note is hit on the player's area.
    ASSERT_TRUE(TapAtOffset(2.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(gc->perfectCount + gc->goodCount + gc->coolCount, 1);
}

TEST_F(LandscapePlayTest, TheInformationLineStandsOnOneLineInLandscapeOnly) {
    FixtureSong song;
    song.notes = {{2000, 1}};
    WriteSong(song);
    for (GameMode mode : {GameMode::FreePlayLandscape, GameMode::FreePlay}) {
        SCOPED_TRACE(GameModeName(mode));
        StartSong(GameDifficulty::normal, mode);
        ASSERT_TRUE(RunUntilPlaying());
        const std::string line = Controller()->gameUI->textInfo->text();
        const bool landscape = mode == GameMode::FreePlayLandscape;
        EXPECT_EQ(line.find(" | Score:") != std::string::npos, landscape) << line;
        EXPECT_EQ(line.find("\nScore:") != std::string::npos, !landscape) << line;
        auto* shown = dynamic_cast<engine::ui::Text*>(Controller()->gameUI->textInfo.Get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->layout().lines.size(), landscape ? 1u : 2u) << "as laid out on the screen";
    }
}

TEST_F(LandscapePlayTest, TheResultIsShownInPortraitAgain) {
    FixtureSong song;
    song.seconds = 3.0;
    song.notes = {{1000, 0}};
    WriteSong(song);
    LevelController::Instance()->isBotPlay = true;
    StartSong(GameDifficulty::normal, GameMode::FreePlayLandscape);
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_TRUE(engine::gfx::Window::Instance().isLandscape());
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == SceneNames::SCENE_GAME_RESULT(); }, 1200));
    EXPECT_FALSE(engine::gfx::Window::Instance().isLandscape());
    LevelController::Instance()->isBotPlay = false;
}

} // namespace
} // namespace game::test
