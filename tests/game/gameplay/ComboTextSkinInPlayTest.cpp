// The combo-text skins in the real "Game" scene, chosen as the command line chooses them: a hit
// shows the skin's popup, whose combo text carries the skin's colour of the rating, grows from
// half size in 0.1 s, stays for 0.5 s, fades in 0.4 s and goes back to its pool.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/skins/SkinChoices.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class ComboTextSkinInPlayTest : public GameSceneTest {
protected:
    // The popup on show, or null.
    static TextScoreBonusEffect* ShownPopup() {
        for (TextScoreBonusEffect* popup : engine::FindObjectsOfType<TextScoreBonusEffect>())
            if (popup->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }
    // Steps for `seconds` of game time.
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) Frames(1);
    }
};

TEST_F(ComboTextSkinInPlayTest, ASkinsComboTextShowsInItsColourAndFollowsTheSimplePopup) {
    struct Case {
        const char* skin;
        engine::Color perfect;
    } const cases[] = {
        {"combotext-gold", {1.0f, 0.9f, 0.3f, 1}},
        {"combotext-mint", {0.6f, 1.0f, 0.85f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        SkinChoices choice;
        choice.comboText = c.skin;
        std::string problem;
        ASSERT_TRUE(ApplySkinChoices(choice, problem)) << problem;
        FixtureSong song;
        song.notes = {{1000, 1}};
        WriteSong(song);
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        ASSERT_TRUE(TapAtOffset(1.0f, 0.0f)) << "a tap on the line: PERFECT";
        ASSERT_TRUE(RunUntil([] { return ShownPopup() != nullptr; }, 60 * 4)) << "no popup for the hit";
        TextScoreBonusEffect* popup = ShownPopup();
        EXPECT_FALSE(popup->container) << "the skin is a simple popup";
        ASSERT_TRUE(popup->mainText);
        engine::text::TextRenderer* label = popup->mainText.Get();
        EXPECT_EQ(label->text, "x1");
        EXPECT_EQ(label->color, c.perfect);
        ASSERT_TRUE(popup->gTextPerfect);
        EXPECT_TRUE(popup->gTextPerfect->activeInHierarchy()) << "the rating's picture";
        EXPECT_LT(label->transform()->localScale().x, 0.7f) << "it starts at half size";

        RunFor(0.15);
        EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.0f);
        RunFor(0.4);
        EXPECT_FLOAT_EQ(label->color.a, 1.0f) << "still whole before its fade";
        RunFor(0.3);
        EXPECT_GT(label->color.a, 0.0f);
        EXPECT_LT(label->color.a, 1.0f) << "fading";
        RunFor(0.25);
        EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "back in its pool after a second";
        EXPECT_EQ(ShownPopup(), nullptr);
    }
}

} // namespace
} // namespace game::test
