// The rival's notes in the real "Game" scene: in the default note skin and in each packaged one
// they wear the skin's rival set, so that the two sides differ at a glance; and a press at a rival
// note's time costs a wrong tap only while a player note is on screen.

#include "GameSceneFixture.h"
#include "game/presentation/skins/SkinChoices.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class RivalNotesTest : public GameSceneTest {};

// The image a renderer draws, or empty when it draws nothing.
std::string Drawn(const engine::gfx::SpriteRenderer* renderer) {
    return renderer && renderer->enabled() && renderer->sprite.texture ? renderer->sprite.texture->name()
                                                                       : "";
}

TEST_F(RivalNotesTest, TheRivalsTapsAndHoldsWearTheSkinsRivalSet) {
    for (const char* skin : {"default-note", "note-ice", "note-ember"}) {
        SCOPED_TRACE(skin);
        SkinChoices choice;
        choice.noteSkin = skin;
        std::string problem;
        ASSERT_TRUE(ApplySkinChoices(choice, problem)) << problem;
        FixtureSong song;
        // The same lane on both sides; the rival's notes well after the player's, so they are drawn.
        song.notes = {{1000, 1}, {1000, 2, 800}, {2600, 1, 0, false}, {2600, 2, 800, false}};
        WriteSong(song);
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        ASSERT_TRUE(RunUntil([this] { return BoxAt(2.6f) && BoxAt(1.0f); }, 600));
        // Both notes of a time are found by time; the lane tells the tap from the hold.
        BoxBase *playerTap = nullptr, *playerHold = nullptr, *rivalTap = nullptr, *rivalHold = nullptr;
        for (SceneObjectPool* pool : Controller()->BoxPools())
            for (const auto& handle : pool->activeObjects())
                if (engine::GameObject* object = handle.Get())
                    if (auto* box = object->GetComponent<BoxBase>(); box && object->activeInHierarchy())
                        (box->isOpponent ? (box->lane == 1 ? rivalTap : rivalHold)
                                         : (box->lane == 1 ? playerTap : playerHold)) = box;
        ASSERT_TRUE(playerTap && playerHold && rivalTap && rivalHold);
        // One frame more: a box shows its arrow after its first fixed step.
        Frames(2);
        for (auto [player, rival] : {std::pair{playerTap, rivalTap}, std::pair{playerHold, rivalHold}}) {
            ASSERT_NE(Drawn(player->icon.Get()), "");
            ASSERT_NE(Drawn(rival->icon.Get()), "") << "the rival's note is drawn";
            EXPECT_NE(Drawn(player->icon.Get()), Drawn(rival->icon.Get()));
        }
        ASSERT_NE(Drawn(rivalHold->line.Get()), "");
        ASSERT_NE(Drawn(rivalHold->lineEnd.Get()), "");
        EXPECT_NE(Drawn(playerHold->line.Get()), Drawn(rivalHold->line.Get()));
        EXPECT_NE(Drawn(playerHold->lineEnd.Get()), Drawn(rivalHold->lineEnd.Get()));
    }
}

TEST_F(RivalNotesTest, APressAtARivalNoteIsAWrongTapOnlyWhileAPlayerNoteIsOnScreen) {
    struct Case {
        const char* name;
        int playerNoteMs;
        int misses;
    } const cases[] = {
        {"the player's next note already falls", 2400, 1},
        {"no player note on screen: only the lane's miss animation", 9000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureSong song;
        song.notes = {{2000, 0, 0, false}, {c.playerNoteMs, 3}};
        song.seconds = 10.0;
        WriteSong(song);
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        ASSERT_TRUE(RunUntilOnLine(2.0f));
        ASSERT_EQ(gc->HasPlayerBoxOnScreen(), c.misses > 0);
        Tap(0);
        Frames(3);
        EXPECT_EQ(gc->missCount, c.misses);
        EXPECT_EQ(gc->combo, 0);
    }
}

} // namespace
} // namespace game::test
