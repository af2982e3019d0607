/*
 * Drives the loading screens, the common popup and the toasts through their public calls, stepping
 * frames by hand and reading the widgets back. Timings are given in frames at 60 a second, so 6
 * frames are 0.1 s. The overlays are reached through shared instances or added to the scene, and a
 * check often depends on the state left by the call before it, so the steps inside a test can't be
 * reordered.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/LoadingProgress.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/flow/ToastManager.h"
#include "support/EngineFixture.h"

#include <string>

using game::CommonPopup;
using game::SceneLoading;

namespace {
class OverlaysTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes draws from the shared generator repeat from run to run.
        engine::Random::Global().Seed(11);
    }
};

// Drops the last character and parses the rest, so "57%" gives 57. Text that doesn't start with a
// number, such as the custom loading text or an empty label, makes stoi throw, so call it after
// StartLoading has put up a count.
int PercentShown(SceneLoading* loading) {
    const std::string& text = loading->loadingText->text();
    return std::stoi(text.substr(0, text.size() - 1));
}

// Reads the button's own switch, not its parents', so the answer doesn't depend on the popup being
// up. An unset reference counts as not visible.
bool Visible(const engine::Ref<engine::ui::Button>& button) {
    return button && button->gameObject()->activeSelf();
}
} // namespace

TEST_F(OverlaysTest, LoadingCountCreepsBelowOneHundredAndAnEarlierCustomTextDoesNotFreezeIt) {
    SceneLoading* loading = SceneLoading::Instance();
    EXPECT_EQ(SceneLoading::Instance(), loading); // one for the run
    loading->ShowCustomLoadingText("Loading Config");
    loading->StartLoading();
    EXPECT_TRUE(loading->IsShown());
    EXPECT_EQ(loading->loadingText->text(), "0%");
    Frames(600);
    EXPECT_GT(PercentShown(loading), 50);
    EXPECT_LE(PercentShown(loading), 99);

    // The count jumps to 100% at once while the hide is still running; 6 + 8 frames are about 0.23
    // s, just past its 0.2 s.
    loading->EndLoading();
    EXPECT_EQ(loading->loadingText->text(), "100%");
    Frames(6); // 0.1 s of the 0.2 s hide
    EXPECT_TRUE(loading->IsShown());
    Frames(8);
    EXPECT_FALSE(loading->IsShown());
}

TEST_F(OverlaysTest, LeftOverAlphaLoadingEndsItselfAndTheNextOneCountsFromZero) {
    game::AlphaLoading* alpha = game::AlphaLoading::Instance();
    alpha->maxTimeDestroy = 1;
    alpha->StartLoading(0.2f);
    Frames(20);
    EXPECT_NEAR(alpha->bg->color.a, 1.0f, 1e-4);
    Frames(60); // past a second: it fades out over 0.5 s and goes
    EXPECT_FALSE(game::AlphaLoading::Exists());
    // Exists() has to be asked first, because Instance() makes a new object when none is left. The
    // old pointer must not be used from here on.
    EXPECT_EQ(game::AlphaLoading::Instance()->progressPercent, 0);
}

TEST_F(OverlaysTest, PopupShowsOnlyTheButtonsItNames) {
    CommonPopup* popup = CommonPopup::AddToScene();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CommonPopup::ins.Get(), popup);
    Frames(1);
    int clicked = 0;
    // Each action adds a different amount, so the sum tells which ones ran: button 4 gives 4, and
    // button 1 of the next popup brings it to 14.
    popup->Show(
        "t", "m", "1", [&] { clicked += 1; }, "2", {}, "3", {}, "4", [&] { clicked += 4; }, true);
    EXPECT_TRUE(Visible(popup->button4));
    popup->button4->Press();
    EXPECT_EQ(clicked, 4);
    EXPECT_TRUE(popup->IsShown()); // buttons never close it themselves

    popup->Show(
        "t", "m", "OK", [&] { clicked += 10; }, false);
    EXPECT_TRUE(Visible(popup->button1));
    EXPECT_FALSE(Visible(popup->button2) || Visible(popup->button3) || Visible(popup->button4));
    popup->buttonClose->Press(); // touching outside with closeWhenTouchOut off
    EXPECT_TRUE(popup->IsShown());

    popup->Show("title", "only text", true); // buttons and actions stay as they were
    EXPECT_TRUE(Visible(popup->button1));
    popup->button1->Press();
    EXPECT_EQ(clicked, 14);
    EXPECT_EQ(popup->titleText->text(), "title");
    popup->OnClickOutContainer();
    EXPECT_FALSE(popup->IsShown());

    popup->ShowWithIcon("t", "m", engine::gfx::Sprite{}, false);
    EXPECT_FALSE(popup->icon->gameObject()->activeSelf());
}

TEST_F(OverlaysTest, ToastsRiseTogetherCompleteOnceAndAreReused) {
    int done = 0;
    game::ToastManager* toasts = game::ToastManager::Instance();
    toasts->showToast("first", false, [&] { ++done; });
    toasts->showToast("a longer second toast", false, [&] { ++done; });
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(toasts->toastPool->activeObjects().size(), 2u);
    auto* a = toasts->toastPool->activeObjects()[0]->GetComponent<game::Toast>();
    auto* b = toasts->toastPool->activeObjects()[1]->GetComponent<game::Toast>();
    EXPECT_FLOAT_EQ(a->rectTransform->anchoredPosition().y, -400.0f);
    EXPECT_FLOAT_EQ(b->rectTransform->anchoredPosition().y, -400.0f);
    Frames(3);
    EXPECT_GT(b->rectTransform->sizeDelta().x, a->rectTransform->sizeDelta().x); // fitted to its text
    Frames(160);                                                                 // past the 2.5 s rise
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(a->rectTransform->anchoredPosition().y, -350.0f, 1e-3);
    // A finished toast is switched off and goes back to the pool instead of being destroyed, so
    // its pointer can still be read.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(toasts->toastPool->freeObjects().size(), 2u);

    // Takes one of the two free toasts, leaving one free and one active. It passes no callback,
    // and done staying at 2 shows that a reused toast has dropped the one from its earlier use.
    toasts->showToast("again");
    EXPECT_EQ(toasts->toastPool->freeObjects().size(), 1u);
    EXPECT_EQ(toasts->toastPool->activeObjects().size(), 1u);
    Frames(200);
    EXPECT_EQ(done, 2);
}
