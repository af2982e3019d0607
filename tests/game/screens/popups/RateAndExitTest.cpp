/*
 * Drives the rating question and the exit question through their buttons, as a player would. The
 * rating popup opens on a lucky draw, leads from a first question to a second, and stores a flag
 * once the player agrees to rate; that flag then blocks later draws. Between two questions it
 * hides and comes back after a short wait, so the tests run 30 frames, half a second, before they
 * look again. The exit popup either closes or asks the engine to stop.
 */
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/screens/popups/ExitGamePopup.h"
#include "game/screens/popups/RatePopup.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class RateAndExitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The rated flag is a stored preference. It is removed here and again in TearDown, so that
        // neither an earlier run nor this test can silence the question for others.
        engine::store::PreferenceStore::Default().DeleteKey(game::RatePopup::RATED_KEY);
    }
    void TearDown() override {
        engine::store::PreferenceStore::Default().DeleteKey(game::RatePopup::RATED_KEY);
        EngineTest::TearDown();
    }

    static engine::ui::Button* MakeButton(const char* name) {
        auto* go = engine::GameObject::Create(name);
        // The popup writes its answers into this child text, which Caption reads back.
        engine::GameObject::Create("Caption", go->transform())->AddComponent<engine::ui::Text>();
        return go->AddComponent<engine::ui::Button>();
    }
    static std::string Caption(engine::ui::Button* button) {
        return button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->text();
    }

    // Builds a popup that is wired but still hidden. The fixed draw takes the place of chance, so
    // a test decides whether RandomShow opens it.
    game::RatePopup* MakeRatePopup(int draw) {
        auto* holder = engine::GameObject::Create("Rate");
        auto* panel = engine::GameObject::Create("Panel");
        auto* rate = holder->AddComponent<game::RatePopup>();
        // The panel is a separate object from the holder, so hiding it leaves the component itself
        // active.
        rate->popup = panel;
        rate->status = panel->AddComponent<engine::ui::Text>();
        rate->btnYes = MakeButton("Yes");
        rate->btnNo = MakeButton("No");
        rate->drawOneInThree = [draw] { return draw; };
        panel->SetActive(false);
        // The popup gets one frame to start before a test uses it.
        Frames(1);
        return rate;
    }
};

TEST_F(RateAndExitTest, TheQuestionOpensOnOneDrawInThreeUntilThePlayerRated) {
    struct Row {
        int draw;
        bool rated, shown;
    };
    // Draw 0 is the one that opens the question, 1 and 2 do not, and the last row shows that a
    // stored rating wins over draw 0.
    for (const Row row :
         {Row{0, false, true}, Row{1, false, false}, Row{2, false, false}, Row{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "draw " << row.draw << (row.rated ? " rated" : ""));
        // Written in each row, with 0 for unrated, so that no row depends on the one before.
        engine::store::PreferenceStore::Default().SetInt(game::RatePopup::RATED_KEY, row.rated ? 1 : 0);
        game::RatePopup* rate = MakeRatePopup(row.draw);
        rate->RandomShow();
        EXPECT_EQ(rate->IsShown(), row.shown);
    }
}

TEST_F(RateAndExitTest, YesThenRateNowStoresTheRatingAndOpensTheStorePage) {
    game::RatePopup* rate = MakeRatePopup(0);
    rate->RandomShow();
    ASSERT_TRUE(rate->IsShown());
    EXPECT_EQ(rate->status->text(), game::RatePopup::enjoy);
    EXPECT_EQ(Caption(rate->btnYes.Get()), "Có chứ <3");

    rate->btnYes->Press();
    // The second question's text and captions are set right at the press, while the popup is still
    // in its short hide.
    EXPECT_EQ(rate->status->text(), game::RatePopup::like);
    EXPECT_EQ(Caption(rate->btnNo.Get()), "Biến !!!");
    Frames(30); // the popup comes back after its short hide
    ASSERT_TRUE(rate->IsShown());

    // The first answer's action was replaced: one press, one step.
    rate->btnYes->Press();
    EXPECT_FALSE(rate->IsShown());
    EXPECT_TRUE(game::RatePopup::IsRated());
    // The opener remembers the last address it was given, which lets the test check the store
    // page.
    EXPECT_EQ(game::LastOpenedUrl(), game::GameConfig::GetStoreUrl());

    // The draw is still 0, so the stored rating is what keeps the popup closed.
    rate->RandomShow();
    EXPECT_FALSE(rate->IsShown()) << "a player who rated is never asked again";
}

TEST_F(RateAndExitTest, NoAndLaterCloseTheQuestionWithoutRating) {
    game::RatePopup* rate = MakeRatePopup(0);
    rate->RandomShow();
    rate->btnNo->Press();
    EXPECT_FALSE(rate->IsShown());

    // The question for players who do not like the game is opened directly here. Its second button
    // closes it, and neither refusal stores a rating.
    rate->showUnlike();
    Frames(30);
    EXPECT_EQ(rate->status->text(), game::RatePopup::dont_like);
    EXPECT_EQ(Caption(rate->btnYes.Get()), "Ok, sure");
    rate->btnNo->Press();
    EXPECT_FALSE(rate->IsShown());
    EXPECT_FALSE(game::RatePopup::IsRated());
}

// A slide-in popup: shown at its place, hidden out of the way while it stays active, and back after
// the short hide of a re-show.
TEST_F(RateAndExitTest, TheQuestionSlidesBetweenItsHiddenAndShownPlaces) {
    game::RatePopup* rate = MakeRatePopup(0);
    auto mark = [](engine::Vec2 at) {
        auto* rect = engine::ui::RectTransform::Ensure(engine::GameObject::Create("Mark"));
        rect->SetAnchoredPosition(at);
        return rect;
    };
    // The places are given after the popup has started, so they have to be read when it shows or
    // hides. Without them, as in the other tests, the popup works without moving.
    rate->showPos = mark({0, 0});
    rate->hidePos = mark({0, -2400});
    // It is the holder that slides, not the panel.
    auto* rect = engine::ui::RectTransform::Ensure(rate->gameObject());
    rate->RandomShow();
    EXPECT_TRUE(rate->popup->activeSelf());
    // No frame has passed since RandomShow, so the popup jumps to its place at once.
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{0, 0}));
    rate->btnYes->Press(); // the second question re-shows the popup
    EXPECT_FALSE(rate->IsShown());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{0, -2400}));
    EXPECT_TRUE(rate->popup->activeSelf()) << "hidden by its place, not by deactivation";
    Frames(30);
    EXPECT_TRUE(rate->IsShown());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{0, 0}));
    rate->btnNo->Press(); // later
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{0, -2400}));
}

TEST_F(RateAndExitTest, TheExitQuestionClosesOnNoAndEndsTheRunOnYes) {
    auto* holder = engine::GameObject::Create("Exit");
    auto* dialog = engine::GameObject::Create("Dialog");
    auto* exit = holder->AddComponent<game::ExitGamePopup>();
    exit->gShow = dialog;
    exit->btnYes = MakeButton("Yes");
    exit->btnNo = MakeButton("No");
    dialog->SetActive(false);
    Frames(1);
    // The dialog opens twice: the first round shows that No closes it without a stop request, the
    // second that Yes makes one.
    exit->Show();
    ASSERT_TRUE(dialog->activeSelf());
    exit->btnNo->Press();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(engine::Engine::Instance().stopRequested());
    exit->Show();
    exit->btnYes->Press();
    // Yes only raises a request on the engine, so the test itself goes on and can read it.
    EXPECT_TRUE(engine::Engine::Instance().stopRequested());
}

} // namespace
